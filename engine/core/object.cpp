/*
 * Gives each object a slot in one registry when it is constructed and frees the slot when it is
 * destroyed.
 */
#include "engine/core/object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // index 0 is the null id
  std::vector<uint32_t> free;
  size_t live = 0;
};

Registry& reg() {
  static Registry r;
  return r;
}

}  // namespace

Object::Object() {
  auto& r = reg();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[index].object = this;
  id_ = {index, r.slots[index].generation};
  ++r.live;
}

Object::~Object() {
  auto& r = reg();
  auto& slot = r.slots[id_.index];
  slot.object = nullptr;
  // Makes old ids stale before the slot is reused: after {5, 1} dies, the next object there is {5,
  // 2}, and {5, 1} resolves to null.
  ++slot.generation;
  r.free.push_back(id_.index);
  --r.live;
}

namespace registry {

Object* resolve(ObjectId id) {
  auto& r = reg();
  // Index 0 is reserved, so a default id resolves to null.
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const auto& slot = r.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

size_t liveCount() { return reg().live; }

}  // namespace registry
}  // namespace engine
