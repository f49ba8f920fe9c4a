/*
 * Maps text ids to names and back, both directions drawing on one array built from the id list, so
 * that an id is also its array index.
 */
#include "framework/common/text_key.hpp"

#include <array>
#include <string>
#include <unordered_map>

namespace {

#define VORN_TEXT_KEY_NAME(name) #name,
constexpr std::array<std::string_view, TextKey::count> kNames{VORN_TEXT_KEYS(VORN_TEXT_KEY_NAME)};
#undef VORN_TEXT_KEY_NAME

}  // namespace

std::string_view TextKey::name(TextKey_Idx idx) {
  if (idx < 0 || idx >= count) return {};
  return kNames[static_cast<size_t>(idx)];
}

std::optional<TextKey::TextKey_Idx> TextKey::fromName(std::string_view name) {
  static const std::unordered_map<std::string_view, int> byName = [] {
    std::unordered_map<std::string_view, int> m;
    for (int i = 0; i < count; ++i) m.emplace(kNames[static_cast<size_t>(i)], i);
    return m;
  }();
  auto it = byName.find(name);
  if (it == byName.end()) return std::nullopt;
  return static_cast<TextKey_Idx>(it->second);
}

// Ids count from 0, so the last is 258. One dropped from the middle would otherwise only leave an
// empty name at the array's end.
static_assert(TextKey::key_repairMsg + 1 == TextKey::count, "the text id list must hold exactly the named ids");
