/*
 * Remembers what has already been put into the Graph while values are encoded, so that later uses
 * refer to it again. Strings go through a hash table that holds node numbers and compares against
 * the text kept in the graph. Classes, shared nodes and shared objects are plain lookups, where a
 * miss tells the caller to build the thing and record it.
 */
#include "engine/nrbf/encoder.hpp"

#include <algorithm>
#include <atomic>

namespace engine::nrbf {

std::size_t nextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

namespace {

std::uint32_t textHash(std::string_view text) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

Value Encoder::string(std::string_view text) {
  // Keeps the table at most half full, so the probe below meets an empty slot and ends: with 32
  // strings in 64 slots the next call gets 66 > 64 and doubles it. Sizes stay powers of two, which
  // the mask needs.
  if ((stringCount_ + 1) * 2 > stringSlots_.size()) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> old(std::max<std::size_t>(64, stringSlots_.size() * 2));
    old.swap(stringSlots_);
    const std::size_t mask = stringSlots_.size() - 1;
    for (const auto& slot : old) {
      if (slot.second == 0) continue;
      std::size_t i = slot.first & mask;
      while (stringSlots_[i].second != 0) i = (i + 1) & mask;
      stringSlots_[i] = slot;
    }
  }
  const std::uint32_t hash = textHash(text);
  const std::size_t mask = stringSlots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    auto& slot = stringSlots_[i];
    if (slot.second == 0) {
      slot = {hash, graph_.addString(text) + 1};
      ++stringCount_;
      return Value::reference(slot.second - 1);
    }
    if (slot.first == hash && graph_.string(slot.second - 1) == text) return Value::reference(slot.second - 1);
  }
}

std::uint32_t Encoder::addClassFor(std::size_t slot, ClassInfo info) {
  const std::uint32_t index = graph_.addClassInfo(std::move(info));
  // Slots skipped by the growth hold kNoNode, which classFor reports as not made yet.
  if (classes_.size() <= slot) classes_.resize(slot + 1, Graph::kNoNode);
  classes_[slot] = index;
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
