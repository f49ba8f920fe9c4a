#include "screens/hud/bubble_wrap.hpp"

#include <algorithm>

#include "engine/render/rich_text.hpp"

namespace bubble_wrap {

Wrapped wrap(std::string_view msg, bool chinese, float maxWidth, float minHeight,
             const std::function<GlyphSize(char32_t)>& measure) {
  Wrapped out;
  out.height = minHeight;
  float lineGlyph = 0, width = 0;
  size_t pos = 0;
  while (pos < msg.size()) {
    const char32_t c = engine::decodeUtf8(msg, pos);
    if (c == U'\n') {
      // A break the message asks for starts a line like one the width asks for.
      out.text += '\n';
      out.height += lineGlyph;
      ++out.lines;
      width = 0;
      continue;
    }
    const GlyphSize g = measure(c);
    const float cw = std::max(g.width, kMinGlyphWidth);
    lineGlyph = std::max(lineGlyph, g.height);
    width += cw;
    const bool due = chinese ? width > maxWidth : width / kLatinWidthFactor > maxWidth;
    if (due) {
      out.text += '\n';
      out.height += lineGlyph;
      ++out.lines;
      width = cw;
    }
    engine::appendUtf8(out.text, c);
  }
  out.height = std::max(out.height, minHeight);
  return out;
}

}  // namespace bubble_wrap
