/*
 * Keeps attachments in the order they were added, with a list of positions per slot that lookups
 * scan.
 */
#include "engine/skeleton/skin.hpp"

namespace engine {

void Skin::add(int slot, const RegionAttachment* attachment) {
  if (slot < 0 || !attachment) return;
  if (static_cast<size_t>(slot) >= bySlot_.size()) bySlot_.resize(slot + 1);
  bySlot_[slot].push_back(static_cast<int>(entries_.size()));
  entries_.push_back({slot, attachment});
}

// Where a slot has two attachments of one name, the first added wins.
const RegionAttachment* Skin::find(int slot, std::string_view name) const {
  if (slot < 0 || static_cast<size_t>(slot) >= bySlot_.size()) return nullptr;
  for (int i : bySlot_[slot])
    if (entries_[i].attachment->name == name) return entries_[i].attachment;
  return nullptr;
}

}  // namespace engine
