#pragma once
// A named set of attachments, keyed by slot and attachment name. A skeleton looks attachments up
// in its current skin first and then in the default skin.
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/region_attachment.hpp"

namespace engine {

class Skin {
 public:
  struct Entry {
    int slot = 0;
    const RegionAttachment* attachment = nullptr;
  };

  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void add(int slot, const RegionAttachment* attachment);
  const RegionAttachment* find(int slot, std::string_view name) const;
  // Every attachment of the skin, in the order they were added.
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::string name_;
  std::vector<Entry> entries_;
  // Per slot, the positions in entries_; slots hold few attachments, so a scan is fastest.
  std::vector<std::vector<int>> bySlot_;
};

}  // namespace engine
