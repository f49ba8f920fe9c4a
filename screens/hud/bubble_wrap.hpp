#pragma once
// The speech bubble's line breaking. Each character is measured in glyph units (its width at
// least 15); a line breaks before the character that takes it past the limit: 250 units for
// Chinese, 450 for any other language (the limit times 1.8), Latin glyphs being narrower for
// their count. English breaks at the line's last blank when it has one, so words stay whole;
// Chinese, and a word longer than a line, break at the character. The bubble's height starts at
// one line of minHeight and grows by the tallest glyph seen so far at each break.
#include <functional>
#include <string>
#include <string_view>

namespace bubble_wrap {

struct GlyphSize {
  float width = 0;   // glyph units
  float height = 0;
};

struct Wrapped {
  std::string text;  // the message with its line breaks
  float height = 0;  // hundredths of a world unit
  int lines = 1;
};

// The English rule divides the line's width by this before comparing it with the limit.
inline constexpr float kLatinWidthFactor = 1.8f;
inline constexpr float kMinGlyphWidth = 15;

Wrapped wrap(std::string_view msg, bool chinese, float maxWidth, float minHeight,
             const std::function<GlyphSize(char32_t)>& measure);

}  // namespace bubble_wrap
