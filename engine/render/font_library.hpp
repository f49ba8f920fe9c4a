#pragma once
// The program's fonts: DejaVu Sans for Latin text, falling back glyph by glyph to WenQuanYi
// Micro Hei for Chinese and whatever else DejaVu lacks. Sizes are in logical pixels.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/render/glyph_atlas.hpp"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct FontMetrics {
  float ascent = 0;    // baseline below the line's top
  float descent = 0;   // below the baseline, positive
  float lineSkip = 0;  // distance between baselines of consecutive lines
};

struct Glyph {
  float advance = 0;
  // Ink box relative to the pen on the baseline, y down: x, top = -(height above baseline).
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // font units as the font reports them (y up)
  bool fromFallback = false;                   // drawn with the fallback font
  bool rasterised = false;
  AtlasSlot image;                             // empty for blanks
};

namespace fonts {

// False when no font could be opened (text then measures and draws as nothing).
bool available();

FontMetrics metrics(int size, FontStyle style);

// Metrics of one character at a size; the image is made on demand by glyphImage.
const Glyph& glyph(char32_t codepoint, int size, FontStyle style);

// The glyph with its image in the atlas (rasterised once).
const Glyph& glyphImage(char32_t codepoint, int size, FontStyle style);

// True when some font of the chain has a real glyph for the character.
bool hasGlyph(char32_t codepoint);

// How many atlas pages exist (for tests and statistics).
int atlasPageCount();

}  // namespace fonts
}  // namespace engine
