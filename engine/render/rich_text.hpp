#pragma once
// Text with markup, turned into one styled character per code point. The markup is the one
// the game's texts use: <color=#RRGGBB> or <color=#RRGGBBAA> or <color=red>...</color>,
// <b>...</b>, <i>...</i> and <size=N>...</size>. Anything that is not a well-formed tag is
// shown as written; a tag left open runs to the end of the text.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/font_library.hpp"

namespace engine {

struct StyledChar {
  char32_t codepoint = 0;
  Color color;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  int sourceIndex = 0;  // index of the code point in the text without markup
  bool sizedByTag = false;   // inside <size=N>: best fit leaves it alone
  bool coloredByTag = false;  // inside <color=...>: keeps its colour when the text is tinted
};

struct TextBaseStyle {
  Color color;
  int size = 14;
  FontStyle style = FontStyle::Normal;
};

// Decodes UTF-8 (bad bytes become U+FFFD) and applies markup when richText is set.
void parseRichText(std::string_view utf8, const TextBaseStyle& base, bool richText, std::vector<StyledChar>& out);

// "#RRGGBB", "#RRGGBBAA" or one of the common colour names.
std::optional<Color> parseColor(std::string_view text);

// The text without markup (what a reader sees), in UTF-8.
std::string stripRichText(std::string_view utf8);

// UTF-8 decoding of one code point at `pos`, advancing it.
char32_t decodeUtf8(std::string_view text, size_t& pos);
void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
