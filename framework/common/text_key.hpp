#pragma once
// Ids of the player-visible texts. A text is found in the message table under the id's own name.
#include <optional>
#include <string_view>

#include "framework/common/text_key_list.hpp"

class TextKey {
 public:
#define VORN_TEXT_KEY_ENUM(name) name,
  enum TextKey_Idx { TextKey_Idx_none = -1, VORN_TEXT_KEYS(VORN_TEXT_KEY_ENUM) };
#undef VORN_TEXT_KEY_ENUM

  static constexpr int count = 259;

  // The id's name ("key_bag"); empty for TextKey_Idx_none and values outside the list.
  static std::string_view name(TextKey_Idx idx);
  static std::optional<TextKey_Idx> fromName(std::string_view name);
};
