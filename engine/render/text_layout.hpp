#pragma once
// Lays text out in a rectangle: lines broken at spaces (and between Chinese characters),
// explicit line breaks, nine alignments, best fit between a smallest and largest size, and
// the preferred width and height that layout code reads. Positions are logical pixels from
// the rectangle's top-left corner, y down.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/texture_registry.hpp"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();
  float lineSpacing = 1;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  bool bestFit = false;
  int minSize = 10, maxSize = 40;

  bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
  Rect box;  // where the glyph's ink goes
  Rect uv;   // normalised coordinates in its page
  TextureId page = kNoTexture;
  Color color;
  bool fromMarkup = false;  // coloured by a <color> tag
};

struct TextLine {
  float top = 0, height = 0, width = 0;
  int firstChar = 0, charCount = 0;  // in code points of the text without markup
};

struct TextLayout {
  std::string text;  // what was laid out, without markup
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  int fontSize = 0;  // the size used; best fit may pick another than the settings' one
  Vec2 extents;      // the rectangle laid out into
  Vec2 textSize;     // widest line and total height of the lines kept
  Rect inkBounds;    // box around every glyph drawn (may reach outside the rectangle)
};

// Lays out into `out`, reusing its buffers.
void layoutText(std::string_view text, const TextSettings& settings, Vec2 extents, TextLayout& out);
TextLayout layoutText(std::string_view text, const TextSettings& settings, Vec2 extents);

// Width of the widest line when nothing wraps.
float preferredTextWidth(std::string_view text, const TextSettings& settings);
// Height of all lines when wrapped (per the settings) at the given width.
float preferredTextHeight(std::string_view text, const TextSettings& settings, float width);

// How far along each axis an anchor sits: x 0 left, 0.5 centre, 1 right; y 0 top, 1 bottom.
Vec2 anchorFraction(TextAnchor anchor);

// Line height of a font size, line spacing included.
float lineHeight(int fontSize, FontStyle style, float lineSpacing = 1);

}  // namespace engine
