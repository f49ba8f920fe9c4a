/*
 * Opens font faces on demand and hands out cached glyph metrics and images. A single process-wide
 * Library holds the open faces, the glyph entries and the atlas. A lookup goes through glyphEntry,
 * which measures a character once by way of faceFor and open, and glyphImage adds the atlas image
 * to that same entry the first time it is asked for. Failures are cached like successes, so a
 * missing font or glyph costs one attempt.
 */
#include "engine/render/font_library.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <unordered_map>

#include "engine/core/log.hpp"

namespace engine::fonts {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
constexpr std::array<const char*, 4> kPrimaryFiles{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                                   "DejaVuSans-BoldOblique.ttf"};
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

int fallbackStyleFlags(FontStyle style) {
  switch (style) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    case FontStyle::Normal: break;
  }
  return TTF_STYLE_NORMAL;
}

struct Library {
  bool initialised = false;
  bool reportedMissing = false;
  // Bold fallback, for example, is 1 * 2 + 1 = 3. The value may be null, which records that
  // opening failed, and two keys may share one font.
  std::map<std::pair<int, int>, TTF_Font*> faces;  // (style * 2 + fallback, size) -> font
  std::unordered_map<uint64_t, Glyph> glyphs;
  TTF_Font* fallbackProbe = nullptr;
  GlyphAtlas atlas;

  Library() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      log::error("fonts: SDL_ttf could not start: ", TTF_GetError());
      return;
    }
    initialised = true;
  }
  ~Library() = default;  // fonts live to the end of the process; TTF_Quit would race static teardown

  // Returns the cached face or opens it, null when that fails. The size is clamped before the key
  // is made, so sizes 0 and 1 share one face.
  TTF_Font* open(FontStyle style, bool fallback, int size) {
    size = size < kMinSize ? kMinSize : (size > kMaxSize ? kMaxSize : size);
    auto key = std::make_pair(static_cast<int>(style) * 2 + (fallback ? 1 : 0), size);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    TTF_Font* font = nullptr;
    if (initialised) {
      if (fallback) {
        font = TTF_OpenFontIndex(kFallbackFile, size, 0);
        // One fallback file serves all styles, so bold and italic are synthesised by SDL_ttf. The
        // style stays set on the font, which is why each style has its own cache entry.
        if (font) TTF_SetFontStyle(font, fallbackStyleFlags(style));
      } else {
        std::string file = std::string(kDejaVuDir) + kPrimaryFiles[static_cast<size_t>(style)];
        font = TTF_OpenFont(file.c_str(), size);
        // A missing styled file gives the normal face, which then stands under both keys. The
        // style test also ends the recursion.
        if (!font && style != FontStyle::Normal) font = open(FontStyle::Normal, false, size);
      }
    }
    if (!font && !reportedMissing) {
      reportedMissing = true;
      log::error("fonts: cannot open ", fallback ? kFallbackFile : kDejaVuDir, " (install fonts-dejavu-core and fonts-wqy-microhei)");
    }
    faces.emplace(key, font);
    return font;
  }

  // Picks the primary face if it has the character, then the fallback. When neither has it the
  // primary is still returned, so the caller gets that font's missing-glyph shape and usedFallback
  // stays false.
  TTF_Font* faceFor(char32_t cp, int size, FontStyle style, bool& usedFallback) {
    TTF_Font* primary = open(style, false, size);
    usedFallback = false;
    if (primary && TTF_GlyphIsProvided32(primary, cp)) return primary;
    TTF_Font* fallback = open(style, true, size);
    if (fallback && TTF_GlyphIsProvided32(fallback, cp)) {
      usedFallback = true;
      return fallback;
    }
    return primary ? primary : fallback;
  }
};

Library& library() {
  static Library lib;
  return lib;
}

// Packs the character above bit 24, the size in bits 8 to 23 and the style in the low 8, so the
// three cannot overlap: 'A' (0x41) at size 16 in bold gives 0x41001001.
uint64_t glyphKey(char32_t cp, int size, FontStyle style) {
  return (static_cast<uint64_t>(cp) << 24) | (static_cast<uint64_t>(size & 0xFFFF) << 8) | static_cast<uint64_t>(style);
}

bool isBlank(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0; }

void rasterise(Library& lib, Glyph& g, char32_t cp, int size, FontStyle style) {
  // Set before any early return, so blanks and failed renderings are not tried again on each draw.
  g.rasterised = true;
  if (isBlank(cp) || g.maxX <= g.minX || g.maxY <= g.minY) return;
  bool fallback = false;
  TTF_Font* font = lib.faceFor(cp, size, style, fallback);
  if (!font) return;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  // Same pixel format as the atlas pages.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return;
  // The rendered cell starts at the pen (or at the ink when it reaches left of the pen) and
  // at the line's top; keep only the ink box.
  const int cellLeft = g.minX < 0 ? g.minX : 0;
  // With minX -2, maxX 7, minY -3, maxY 10 and an ascent of 15, the ink is at x 0, y 5 and is 9 by
  // 13. With minX 3, x would be 3.
  int x = g.minX - cellLeft, y = TTF_FontAscent(font) - g.maxY;
  int w = g.maxX - g.minX, h = g.maxY - g.minY;
  if (x < 0) { w += x; x = 0; }
  // Ink above the ascent loses its top rows: a maxY two above it gives y -2, so h drops by 2 and y
  // becomes 0.
  if (y < 0) { h += y; y = 0; }
  if (x + w > argb->w) w = argb->w - x;
  if (y + h > argb->h) h = argb->h - y;
  g.image = lib.atlas.insert(argb, x, y, w, h);
  SDL_FreeSurface(argb);
}

// The returned reference stays good as the cache grows, because an unordered_map does not move its
// elements on rehash and nothing here erases them.
Glyph& glyphEntry(char32_t codepoint, int size, FontStyle style) {
  auto& lib = library();
  auto key = glyphKey(codepoint, size, style);
  if (auto it = lib.glyphs.find(key); it != lib.glyphs.end()) return it->second;
  Glyph g;
  bool fallback = false;
  if (TTF_Font* font = lib.faceFor(codepoint, size, style, fallback)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
      g.advance = static_cast<float>(advance);
      g.minX = minx;
      g.maxX = maxx;
      g.minY = miny;
      g.maxY = maxy;
    }
  }
  g.fromFallback = fallback;
  return lib.glyphs.emplace(key, g).first->second;
}

}  // namespace

bool available() {
  auto& lib = library();
  return lib.open(FontStyle::Normal, false, 16) != nullptr;
}

FontMetrics metrics(int size, FontStyle style) {
  TTF_Font* font = library().open(style, false, size);
  if (!font) return {};
  // SDL_ttf reports the descent as a negative number, so it is negated.
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
          static_cast<float>(TTF_FontLineSkip(font))};
}

const Glyph& glyph(char32_t codepoint, int size, FontStyle style) { return glyphEntry(codepoint, size, style); }

const Glyph& glyphImage(char32_t codepoint, int size, FontStyle style) {
  Glyph& g = glyphEntry(codepoint, size, style);
  if (!g.rasterised) rasterise(library(), g, codepoint, size, style);
  return g;
}

bool hasGlyph(char32_t codepoint) {
  auto& lib = library();
  bool fallback = false;
  TTF_Font* font = lib.faceFor(codepoint, 16, FontStyle::Normal, fallback);
  // Asked again because faceFor also returns a face that lacks the character.
  return font && TTF_GlyphIsProvided32(font, codepoint);
}

int atlasPageCount() { return library().atlas.pageCount(); }

}  // namespace engine::fonts
