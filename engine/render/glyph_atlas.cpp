/*
 * Packs images onto shelves: left to right along a row, then down by the height of the tallest
 * image in that row. Only the last page takes new images; when it has no room another page is
 * added.
 */
#include "engine/render/glyph_atlas.hpp"

#include <SDL.h>

#include <string>

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps bilinear filtering from bleeding neighbours into a glyph
}

bool GlyphAtlas::fits(const Page& page, int width, int height) {
  // An image taller than the current shelf may still go on it, since nothing lies below the last
  // shelf yet.
  if (page.shelfX + width <= kPageSize && page.shelfY + height <= kPageSize) return true;
  return page.shelfY + page.shelfHeight + height <= kPageSize && width <= kPageSize;
}

GlyphAtlas::Page& GlyphAtlas::pageWithRoom(int width, int height) {
  if (pages_.empty() || !fits(pages_.back(), width, height)) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
    // Transparent white, so filtering at a glyph's edge does not mix in black.
    SDL_FillRect(pixels, nullptr, 0x00FFFFFFu);
    Page page;
    page.pixels = pixels;
    page.texture = textures::createGenerated("glyphs#" + std::to_string(pages_.size()), pixels);
    pages_.push_back(page);
  }
  Page& page = pages_.back();
  if (page.shelfX + width > kPageSize) {  // next shelf
    page.shelfY += page.shelfHeight;
    page.shelfX = 0;
    page.shelfHeight = 0;
  }
  return page;
}

AtlasSlot GlyphAtlas::insert(SDL_Surface* image, int fromX, int fromY, int width, int height) {
  if (!image || width <= 0 || height <= 0) return {};
  const int paddedW = width + kPadding, paddedH = height + kPadding;
  if (paddedW > kPageSize || paddedH > kPageSize) return {};
  Page& page = pageWithRoom(paddedW, paddedH);
  if (!page.pixels) return {};
  SDL_Rect from{fromX, fromY, width, height};
  SDL_Rect to{page.shelfX, page.shelfY, width, height};
  // Copies alpha as it is instead of blending the image onto the page.
  SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(image, &from, page.pixels, &to);
  page.shelfX += paddedW;
  if (paddedH > page.shelfHeight) page.shelfHeight = paddedH;
  textures::markChanged(page.texture);
  constexpr float inv = 1.0f / kPageSize;
  // The padding is left out: an image at x 512, y 256 starts at uv 0.5, 0.25.
  return {page.texture, Rect{to.x * inv, to.y * inv, width * inv, height * inv}};
}

}  // namespace engine
