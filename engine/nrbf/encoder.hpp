#pragma once
// The state of turning typed C++ values into a Graph (see codec.hpp).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/graph.hpp"

namespace engine::nrbf {

// One distinct address per C++ type, to key per-type caches without RTTI.
template <class T>
struct TypeKey {
  static constexpr char id = 0;
};
template <class T>
constexpr const void* typeKey() {
  return &TypeKey<T>::id;
}

// A small dense number per C++ type, handed out on first use.
std::size_t nextTypeSlot();
template <class T>
std::size_t typeSlot() {
  static const std::size_t slot = nextTypeSlot();
  return slot;
}


class Encoder {
 public:
  explicit Encoder(Graph& graph) : graph_(graph) {}

  Graph& graph() { return graph_; }

  // A reference to the string node of this text; equal texts share one node, so the file stores each
  // string once.
  Value string(std::string_view text);

  // The metadata index made for a C++ type (its typeSlot), or Graph::kNoNode before the first
  // object of it.
  std::uint32_t classFor(std::size_t slot) const { return slot < classes_.size() ? classes_[slot] : Graph::kNoNode; }
  std::uint32_t addClassFor(std::size_t slot, ClassInfo info);

  // One object per key shared by every user (.NET's default comparers are singletons).
  std::uint32_t sharedNode(const std::string& key) const;
  void rememberShared(const std::string& key, std::uint32_t node) { shared_.emplace(key, node); }

  // The value already made for an object held by several shared_ptrs, or null.
  const Value* knownObject(const void* object) const;
  void rememberObject(const void* object, Value value) { objects_.emplace(object, value); }

  // Member values wait here while a class's members are encoded, nested classes stacked on top.
  std::vector<Value>& scratch() { return scratch_; }

 private:
  Graph& graph_;
  // Open addressing over the string nodes made so far: (hash, node + 1) pairs, 0 for empty.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> stringSlots_;
  std::size_t stringCount_ = 0;
  std::vector<std::uint32_t> classes_;
  std::unordered_map<std::string, std::uint32_t> shared_;
  std::unordered_map<const void*, Value> objects_;
  std::vector<Value> scratch_;
};

}  // namespace engine::nrbf
