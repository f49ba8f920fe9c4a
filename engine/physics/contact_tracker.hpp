#pragma once
// Inside the physics folder only: which colliders touch, counted per pair of fixtures, and the
// enter/stay/exit calls made from those counts after a step.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_listener.hpp"

namespace engine::detail {

// The contact as Box2D had it when it began, seen from the first collider given to begin().
struct ContactSnapshot {
  Vec2 normal;
  std::vector<Vec2> points;
  Vec2 relativeVelocity;  // second minus first
};

struct ColliderBinding;

// Of each pair, the collider that came into the world first is side 0 and is told first.
class ContactTracker {
 public:
  void begin(const ColliderBinding& a, const ColliderBinding& b, bool trigger, const ContactSnapshot& snapshot);
  void end(const ColliderBinding& a, const ColliderBinding& b);
  // The collider leaves the world: its touching pairs are ended and both sides hear the exit now.
  void dropCollider(const Collider2D& collider);
  // Exits, then enters, then stays.
  void dispatch();
  bool touching(const Collider2D& a, const Collider2D& b) const;
  int pairCount() const;

 private:
  enum class Call { Enter, Stay, Exit };
  struct Key {
    ObjectId a, b;
    bool operator==(const Key&) const = default;
  };
  struct Pair {
    Key key;
    Ref<Collider2D> a, b;
    int touching = 0;
    bool entered = false;               // the enter calls were made
    bool heard[2] = {false, false};     // each side heard enter and not yet exit
    bool trigger = false;
    bool dead = false;
    ContactSnapshot snapshot;  // from a's side
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<uint64_t>()((uint64_t(k.a.index) << 32) ^ k.b.index ^ (uint64_t(k.a.generation) << 16));
    }
  };

  static Key keyOf(const Collider2D* a, const Collider2D* b);
  Pair* find(const Collider2D* a, const Collider2D* b);
  // Tells one side (0: a, 1: b) of pairs_[index].
  void call(size_t index, int side, Call call);
  void exit(size_t index);
  void compact();

  std::vector<Pair> pairs_;
  std::unordered_map<Key, size_t, KeyHash> index_;
  int depth_ = 0;  // calls under way; pairs are compacted once none is
};

}  // namespace engine::detail
