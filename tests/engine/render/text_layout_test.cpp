/*
 * Checks rich text parsing, line breaking, alignment, size fitting, truncation, font fallback and
 * glyph caching. The layout tests pass a string, settings and a rectangle to layoutText and read
 * back its lines, glyph boxes and chosen font size. Expected sizes mostly come from
 * preferredTextWidth, lineHeight and glyph advances rather than fixed pixel numbers, so a
 * different font shifts both sides of a comparison together. The glyph pages are shared between
 * layouts, so the caching test compares the page count before and after repeated work.
 */
#include <gtest/gtest.h>

#include "engine/render/font_library.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {
namespace {

// Sets only the font size, so every other setting a test does not touch keeps its default.
TextSettings sized(int size) {
  TextSettings s;
  s.fontSize = size;
  return s;
}

TEST(RichText, TagsColourTheirRunAndMalformedTagsStayAsText) {
  struct Case {
    const char* text;
    const char* plain;
    int coloredChars;
  };
  // The first case strips to "abcd" with b and c flagged, which gives 2. An unclosed colour tag
  // runs to the end of the text, a bad hex value leaves both of its tags as text, and size and
  // bold tags vanish without counting as colour.
  const Case cases[] = {
      {"a<color=#FF0000>bc</color>d", "abcd", 2},
      {"<color=#00FF0080>x</color>", "x", 1},
      {"<color=red>r</color>", "r", 1},
      {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>", 0},
      {"a</color>b", "a</color>b", 0},
      {"<color=#123456>open", "open", 4},
      {"<b>bold</b> <size=30>big</size>", "bold big", 0},
      {"1 < 2", "1 < 2", 0},
  };
  for (const auto& c : cases) {
    std::vector<StyledChar> chars;
    parseRichText(c.text, {}, true, chars);
    std::string plain;
    int colored = 0;
    for (auto& ch : chars) {
      appendUtf8(plain, ch.codepoint);
      colored += ch.coloredByTag ? 1 : 0;
    }
    EXPECT_EQ(plain, c.plain) << c.text;
    EXPECT_EQ(colored, c.coloredChars) << c.text;
  }
  std::vector<StyledChar> chars;
  parseRichText("<color=#00FF0080>x</color>", {}, true, chars);
  EXPECT_NEAR(chars[0].color.g, 1.0f, 1e-3);
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(chars[0].color.a, 128 / 255.0f, 1e-3);
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLinesOnNewlines) {
  TextSettings s = sized(20);
  const float wordWidth = preferredTextWidth("hello", s);
  // The space is measured between two letters, as a difference of widths, so the result does not
  // depend on how a lone or trailing space is measured.
  const float spaceWidth = preferredTextWidth("a b", s) - preferredTextWidth("ab", s);
  struct Case {
    const char* text;
    float width;
    size_t lines;
  };
  const Case cases[] = {
      {"hello hello hello", wordWidth * 3 + spaceWidth * 2 + 1, 1},
      {"hello hello hello", wordWidth * 2 + spaceWidth + 1, 2},
      {"hello hello hello", wordWidth + 1, 3},
      {"hello\nhello", 1000, 2},
      {"a\n\nb", 1000, 3},
      {"hellohellohellohello", wordWidth, 4},  // no space: breaks inside the word
  };
  for (const auto& c : cases) {
    TextLayout layout = layoutText(c.text, s, {c.width, 1000});
    EXPECT_EQ(layout.lines.size(), c.lines) << c.text << " at " << c.width;
    for (const auto& line : layout.lines) EXPECT_LE(line.width, c.width + 0.5f) << c.text;
  }
}

TEST(TextLayout, AlignsLinesInTheRectangle) {
  TextSettings s = sized(20);
  const float w = preferredTextWidth("abc", s);
  const float h = lineHeight(20, FontStyle::Normal);
  struct Case {
    TextAnchor anchor;
    float x, y;  // expected offset of the line box
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},
      {TextAnchor::MiddleCenter, std::round((200 - w) / 2), std::round((100 - h) / 2)},
      {TextAnchor::LowerRight, std::round(200 - w), std::round(100 - h)},
      {TextAnchor::UpperCenter, std::round((200 - w) / 2), 0},
  };
  // Reference for the offsets below. A glyph's box need not start at the edge of its line, so
  // subtracting this layout leaves only the shift made by the anchor. It has to be made before the
  // loop changes the alignment.
  const TextLayout left = layoutText("abc", s, {200, 100});
  for (const auto& c : cases) {
    s.alignment = c.anchor;
    TextLayout l = layoutText("abc", s, {200, 100});
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_FLOAT_EQ(l.lines[0].top, c.y);
    EXPECT_FLOAT_EQ(l.glyphs[0].box.x - left.glyphs[0].box.x, c.x);
  }
}

TEST(TextLayout, PreferredSizesFollowTheText) {
  TextSettings s = sized(20);
  const float one = preferredTextWidth("word", s);
  EXPECT_GT(one, 20.0f);
  // The widest line counts, not the sum of the lines, and the markup in the next check adds no
  // width.
  EXPECT_FLOAT_EQ(preferredTextWidth("word\nwo", s), one);
  EXPECT_FLOAT_EQ(preferredTextWidth("<color=#FF0000>word</color>", s), one);
  const float line = lineHeight(20, FontStyle::Normal);
  EXPECT_FLOAT_EQ(preferredTextHeight("word word word", s, 10000), line);
  // Only one word fits per line at this width, so the three words stack into three lines.
  EXPECT_FLOAT_EQ(preferredTextHeight("word word word", s, one + 1), 3 * line);
  EXPECT_GT(preferredTextWidth("word", sized(40)), one * 1.8f);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  TextSettings s = sized(14);
  // With best fit on, the size comes from the range 8 to 60 and not from the 14 set above, which
  // is why the roomy case expects 60.
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 60;
  const TextLayout roomy = layoutText("Fit", s, {400, 200});
  EXPECT_EQ(roomy.fontSize, 60);
  const TextLayout tight = layoutText("A longer sentence that must shrink", s, {200, 40});
  EXPECT_LT(tight.fontSize, 30);
  EXPECT_GE(tight.fontSize, 8);
  EXPECT_LE(tight.textSize.y, 40.5f);
  EXPECT_LE(tight.textSize.x, 200.5f);
}

TEST(TextLayout, TruncatesLinesBelowTheRectangleButKeepsTheFirst) {
  TextSettings s = sized(20);
  const float line = lineHeight(20, FontStyle::Normal);
  EXPECT_EQ(layoutText("a\nb\nc", s, {100, line * 2 + 1}).lines.size(), 2u);
  // Not even one line fits in a height of 1, yet the first is kept so that the text does not
  // vanish. With overflow allowed, the same rectangle keeps all three.
  EXPECT_EQ(layoutText("a\nb\nc", s, {100, 1}).lines.size(), 1u);
  s.verticalOverflow = VerticalOverflow::Overflow;
  EXPECT_EQ(layoutText("a\nb\nc", s, {100, 1}).lines.size(), 3u);
}

TEST(TextLayout, ChineseUsesTheFallbackFontAndWrapsBetweenCharacters) {
  ASSERT_TRUE(fonts::available());
  for (char32_t c : {U'中', U'文', U'背', U'包'}) {
    EXPECT_TRUE(fonts::hasGlyph(c));
    EXPECT_TRUE(fonts::glyph(c, 20, FontStyle::Normal).fromFallback);
    EXPECT_GT(fonts::glyph(c, 20, FontStyle::Normal).advance, 10.0f);
  }
  // Fallback is decided for each character: Latin letters stay in the main font even after Chinese
  // ones were looked up.
  EXPECT_FALSE(fonts::glyph(U'A', 20, FontStyle::Normal).fromFallback);
  TextSettings s = sized(20);
  const float one = fonts::glyph(U'中', 20, FontStyle::Normal).advance;
  TextLayout l = layoutText("你可以从商店得到", s, {one * 3 + 1, 1000});
  EXPECT_EQ(l.lines.size(), 3u);  // 3 + 3 + 2 characters, no spaces needed
  EXPECT_EQ(l.glyphs.size(), 8u);
  for (const auto& g : l.glyphs) EXPECT_GT(g.box.w * g.box.h, 20.0f);  // real ink, not empty boxes
}

TEST(TextLayout, GlyphsAreRasterisedOnceIntoSharedPages) {
  TextSettings s = sized(17);
  TextLayout first = layoutText("Cached glyphs", s, {500, 100});
  // Read after the first layout, so pages added while these glyphs were first rasterised do not
  // count. Equal uv rectangles below show that later layouts reuse the same places in the atlas.
  const int pages = fonts::atlasPageCount();
  for (int i = 0; i < 50; ++i) layoutText("Cached glyphs", s, {500, 100});
  EXPECT_EQ(fonts::atlasPageCount(), pages);
  TextLayout again = layoutText("Cached glyphs", s, {500, 100});
  ASSERT_EQ(first.glyphs.size(), again.glyphs.size());
  for (size_t i = 0; i < first.glyphs.size(); ++i) EXPECT_EQ(first.glyphs[i].uv, again.glyphs[i].uv);
}

}  // namespace
}  // namespace engine
