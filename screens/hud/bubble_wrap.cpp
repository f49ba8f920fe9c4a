#include "screens/hud/bubble_wrap.hpp"

#include <algorithm>

#include "engine/render/rich_text.hpp"

namespace bubble_wrap {

Wrapped wrap(std::string_view msg, bool chinese, float maxWidth, float minHeight,
             const std::function<GlyphSize(char32_t)>& measure) {
  Wrapped out;
  out.height = minHeight;
  float tallest = 0, width = 0;
  // The last blank of the line in progress (its place in the output) and the width after it:
  // English text breaks there, so that a word is not cut in two.
  size_t lastBlank = std::string::npos;
  float widthAfterBlank = 0;
  auto lineBroken = [&](float newLineWidth) {
    out.height += tallest;
    ++out.lines;
    width = newLineWidth;
    lastBlank = std::string::npos;
  };
  size_t pos = 0;
  while (pos < msg.size()) {
    const char32_t c = engine::decodeUtf8(msg, pos);
    if (c == U'\n') {
      // A break the message asks for starts a line like one the width asks for.
      out.text += '\n';
      lineBroken(0);
      continue;
    }
    const GlyphSize g = measure(c);
    const float cw = std::max(g.width, kMinGlyphWidth);
    tallest = std::max(tallest, g.height);
    width += cw;
    const bool due = chinese ? width > maxWidth : width / kLatinWidthFactor > maxWidth;
    if (due && !chinese && lastBlank != std::string::npos && c != U' ') {
      out.text[lastBlank] = '\n';  // the blank becomes the break; the word moves down whole
      lineBroken(widthAfterBlank + cw);
    } else if (due) {
      out.text += '\n';
      lineBroken(cw);
    }
    widthAfterBlank += cw;
    if (c == U' ') {
      lastBlank = out.text.size();
      widthAfterBlank = 0;
    }
    engine::appendUtf8(out.text, c);
  }
  out.height = std::max(out.height, minHeight);
  return out;
}

}  // namespace bubble_wrap
