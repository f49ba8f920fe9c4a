#include "engine/nrbf/encoder.hpp"

namespace engine::nrbf {

Value Encoder::string(std::string_view text) {
  auto [it, added] = strings_.try_emplace(std::string(text), 0);
  if (added) it->second = graph_.addString(text);
  return Value::reference(it->second);
}

std::uint32_t Encoder::classFor(const void* key) const {
  const auto it = classes_.find(key);
  return it == classes_.end() ? Graph::kNoNode : it->second;
}

std::uint32_t Encoder::addClassFor(const void* key, ClassInfo info) {
  const std::uint32_t index = graph_.addClassInfo(std::move(info));
  classes_.emplace(key, index);
  return index;
}

std::uint32_t Encoder::sharedNode(const std::string& key) const {
  const auto it = shared_.find(key);
  return it == shared_.end() ? Graph::kNoNode : it->second;
}

const Value* Encoder::knownObject(const void* object) const {
  const auto it = objects_.find(object);
  return it == objects_.end() ? nullptr : &it->second;
}

}  // namespace engine::nrbf
