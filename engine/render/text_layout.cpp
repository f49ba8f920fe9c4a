/*
 * Turns text into placed glyphs in passes over two per-thread buffers: parse fills tChars with
 * styled characters, Shaper::breakLines cuts them into ranges in tLines, and layoutText drops
 * lines that do not fit, aligns the rest and places a box for each glyph that has an image. Best
 * fit repeats the line breaking at several sizes before the final pass. The preferred width and
 * height stop after the line breaking. These functions overwrite the same buffers, so nothing in
 * tChars or tLines may be relied on after another of them runs on that thread.
 */
#include "engine/render/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/rich_text.hpp"

namespace engine {
namespace {

// Half a pixel of slack, so that rounding in summed advances does not wrap or drop text that just
// fits: a width of 100 still takes a line of 100.5.
constexpr float kFitTolerance = 0.5f;

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool isWideScript(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not start a line.
bool isClosingPunctuation(char32_t c) {
  switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
    case 0xFF09: case 0x300D: case 0x300F: case 0x300B: case 0x3009: case 0x3011: case 0x201D: case 0x2019:
    case ',': case '.': case '!': case '?': case ':': case ';': case ')':
      return true;
    default:
      return false;
  }
}

// A break without a blank needs a wide character on either side, so Latin next to Chinese may
// split but a Latin word may not. Closing punctuation stays with the character before it. Index 0
// is refused first because the test reads the character before.
bool canBreakBefore(const std::vector<StyledChar>& chars, size_t i) {
  if (i == 0) return false;
  char32_t c = chars[i].codepoint, prev = chars[i - 1].codepoint;
  if (isClosingPunctuation(c)) return false;
  return isWideScript(c) || isWideScript(prev);
}

struct LineRange {
  size_t begin = 0, end = 0;  // [begin, end) in styled chars, trailing blanks and the break excluded
  float width = 0;
  float height = 0;
  float ascent = 0;
};

struct Shaper {
  const std::vector<StyledChar>& chars;
  int baseSize;
  float lineSpacing;
  FontStyle baseStyle;

  // Only characters sized by a tag keep their own size. The rest follow baseSize, which lets best
  // fit try sizes without parsing the text again.
  int sizeOf(const StyledChar& c) const { return c.sizedByTag ? c.size : baseSize; }
  float advance(size_t i) const {
    const StyledChar& c = chars[i];
    if (c.codepoint == '\n' || c.codepoint == '\r') return 0;
    return fonts::glyph(c.codepoint, sizeOf(c), c.style).advance;
  }

  // Trailing blanks are left out of the width, so they do not shift centred or right-aligned
  // lines. Height and ascent are taken before line.end is trimmed, so a large blank at the end
  // still makes its line taller.
  void finishLine(LineRange& line, std::vector<LineRange>& out) const {
    size_t end = line.end;
    while (end > line.begin && isSpace(chars[end - 1].codepoint)) --end;
    line.width = 0;
    float skip = 0, ascent = 0;
    for (size_t i = line.begin; i < end; ++i) line.width += advance(i);
    for (size_t i = line.begin; i < line.end; ++i) {
      if (chars[i].codepoint == '\n' || chars[i].codepoint == '\r') continue;
      FontMetrics m = fonts::metrics(sizeOf(chars[i]), chars[i].style);
      skip = std::max(skip, m.lineSkip);
      ascent = std::max(ascent, m.ascent);
    }
    if (skip == 0) {  // an empty line keeps the height of the text's size
      FontMetrics m = fonts::metrics(baseSize, baseStyle);
      skip = m.lineSkip;
      ascent = m.ascent;
    }
    line.end = end;
    line.height = skip * lineSpacing;
    line.ascent = ascent;
    out.push_back(line);
  }

  // Greedy breaking: characters are added until one does not fit, then the line is cut at the last
  // break seen. With a width of 50 and every character 10 wide, "abc defg" overflows at "e" (60);
  // the cut falls before "d", the first line is "abc" with width 30, and "d" is carried over.
  void breakLines(float maxWidth, std::vector<LineRange>& out) const {
    out.clear();
    LineRange line;
    float width = 0;
    size_t lastBreak = 0;  // 0: none on this line
    for (size_t i = 0; i < chars.size(); ++i) {
      char32_t c = chars[i].codepoint;
      if (c == '\n') {
        line.end = i;
        finishLine(line, out);
        line = LineRange{i + 1, i + 1};
        width = 0;
        lastBreak = 0;
        continue;
      }
      float adv = advance(i);
      if (isSpace(c)) {  // blanks hang past the edge and never force a break
        width += adv;
        lastBreak = i + 1;
        continue;
      }
      if (i > line.begin && canBreakBefore(chars, i)) lastBreak = i;
      // A character wider than the whole line is still placed when it comes first; without the
      // begin test an empty line would be put out before it. With no break seen, the word is cut
      // right here.
      if (width + adv > maxWidth + kFitTolerance && i > line.begin) {
        size_t breakAt = lastBreak > line.begin ? lastBreak : i;
        line.end = breakAt;
        finishLine(line, out);
        size_t next = breakAt;
        while (next < i && isSpace(chars[next].codepoint)) ++next;
        line = LineRange{next, next};
        width = 0;
        // The characters carried over to the new line have already been passed by i, so their
        // width is summed again.
        for (size_t k = next; k < i; ++k) width += advance(k);
        lastBreak = 0;
      }
      width += adv;
    }
    // The last line is finished even when nothing is in it: empty text gives one empty line, and
    // text ending in a line break gives an empty line after it.
    line.end = chars.size();
    finishLine(line, out);
  }
};

thread_local std::vector<StyledChar> tChars;
thread_local std::vector<LineRange> tLines;

float totalHeight(const std::vector<LineRange>& lines) {
  float h = 0;
  for (const auto& l : lines) h += l.height;
  return h;
}

float widest(const std::vector<LineRange>& lines) {
  float w = 0;
  for (const auto& l : lines) w = std::max(w, l.width);
  return w;
}

void parse(std::string_view text, const TextSettings& s) {
  parseRichText(text, TextBaseStyle{s.color, s.fontSize, s.fontStyle}, s.richText, tChars);
}

float wrapWidth(const TextSettings& s, float width) {
  // With an infinite width the overflow test in breakLines cannot succeed, so only explicit line
  // breaks end a line.
  return s.horizontalOverflow == HorizontalOverflow::Wrap ? width : std::numeric_limits<float>::infinity();
}

bool fits(const std::vector<LineRange>& lines, Vec2 extents) {
  return widest(lines) <= extents.x + kFitTolerance && totalHeight(lines) <= extents.y + kFitTolerance;
}

// Binary search for the largest size that fits, which relies on text growing with its size.
// Between 10 and 40 it tries 25 first, then 33 if that fits or 17 if not. When nothing fits it
// returns the smallest size. tLines is left as the last size tried made it, so the caller must
// break the lines again.
int bestFitSize(const TextSettings& s, Vec2 extents) {
  int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(lo, s.maxSize);
  int best = lo;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    Shaper{tChars, mid, s.lineSpacing, s.fontStyle}.breakLines(wrapWidth(s, extents.x), tLines);
    if (fits(tLines, extents)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

Rect inkBox(const std::vector<PlacedGlyph>& glyphs) {
  if (glyphs.empty()) return {};
  // Starting from the first glyph instead of zero keeps the rectangle's corner out of the box when
  // the ink begins elsewhere.
  float minX = glyphs[0].box.x, minY = glyphs[0].box.y, maxX = minX, maxY = minY;
  for (const auto& g : glyphs) {
    minX = std::min(minX, g.box.x);
    minY = std::min(minY, g.box.y);
    maxX = std::max(maxX, g.box.x + g.box.w);
    maxY = std::max(maxY, g.box.y + g.box.h);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

Vec2 anchorFraction(TextAnchor anchor) {
  // Relies on the enum running row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives x
  // 1 and 5 / 3 = 1 gives y 0.5.
  const int a = static_cast<int>(anchor);
  return {(a % 3) * 0.5f, (a / 3) * 0.5f};
}

float lineHeight(int fontSize, FontStyle style, float lineSpacing) {
  return fonts::metrics(fontSize, style).lineSkip * lineSpacing;
}

void layoutText(std::string_view text, const TextSettings& s, Vec2 extents, TextLayout& out) {
  out.glyphs.clear();
  out.lines.clear();
  out.text.clear();
  out.extents = extents;
  parse(text, s);
  for (const auto& c : tChars) appendUtf8(out.text, c.codepoint);
  const int size = s.bestFit ? bestFitSize(s, extents) : s.fontSize;
  out.fontSize = size;
  Shaper shaper{tChars, size, s.lineSpacing, s.fontStyle};
  shaper.breakLines(wrapWidth(s, extents.x), tLines);

  size_t kept = tLines.size();
  if (s.verticalOverflow == VerticalOverflow::Truncate) {
    float h = 0;
    kept = 0;
    for (const auto& l : tLines) {
      if (kept > 0 && h + l.height > extents.y + kFitTolerance) break;  // the first line always shows
      h += l.height;
      ++kept;
    }
  }
  // Cut before measuring, so that dropped lines count neither in textSize nor in the vertical
  // alignment.
  tLines.resize(kept);
  out.textSize = {widest(tLines), totalHeight(tLines)};

  const Vec2 align = anchorFraction(s.alignment);
  // Whole pixels keep the alignment from adding a fraction to the glyph positions. Text taller
  // than the rectangle gives a negative top unless it is aligned to the top: 140 in 100, centred,
  // starts at -20.
  float top = std::round((extents.y - out.textSize.y) * align.y);
  for (const auto& line : tLines) {
    float pen = std::round((extents.x - line.width) * align.x);
    float baseline = top + line.ascent;
    // An empty last line begins past the final character, where there is no source index to read.
    int firstChar = line.begin < tChars.size() ? tChars[line.begin].sourceIndex : static_cast<int>(tChars.size());
    out.lines.push_back({top, line.height, line.width, firstChar, static_cast<int>(line.end - line.begin)});
    for (size_t i = line.begin; i < line.end; ++i) {
      const StyledChar& c = tChars[i];
      if (c.codepoint == '\r') continue;
      const Glyph& g = fonts::glyphImage(c.codepoint, shaper.sizeOf(c), c.style);
      // A glyph without an image gets no box but still moves the pen.
      if (g.image.page != kNoTexture) {
        // Glyph extents are measured upwards from the baseline while y runs down here, so maxY is
        // subtracted to get the top edge.
        Rect box{pen + g.minX, baseline - g.maxY, static_cast<float>(g.maxX - g.minX), static_cast<float>(g.maxY - g.minY)};
        out.glyphs.push_back({box, g.image.uv, g.image.page, c.color, c.coloredByTag});
      }
      pen += g.advance;
    }
    top += line.height;
  }
  out.inkBounds = inkBox(out.glyphs);
}

TextLayout layoutText(std::string_view text, const TextSettings& settings, Vec2 extents) {
  TextLayout layout;
  layoutText(text, settings, extents, layout);
  return layout;
}

// Measures at fontSize even when best fit is on.
float preferredTextWidth(std::string_view text, const TextSettings& s) {
  parse(text, s);
  Shaper{tChars, s.fontSize, s.lineSpacing, s.fontStyle}.breakLines(std::numeric_limits<float>::infinity(), tLines);
  return widest(tLines);
}

// Counts every line, whatever the vertical overflow, and ignores best fit too.
float preferredTextHeight(std::string_view text, const TextSettings& s, float width) {
  parse(text, s);
  Shaper{tChars, s.fontSize, s.lineSpacing, s.fontStyle}.breakLines(wrapWidth(s, width), tLines);
  return totalHeight(tLines);
}

}  // namespace engine
