#pragma once
// Glyph images packed into a few large pages, so a screen of text draws from one or two
// textures and no glyph is rasterised twice.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture_registry.hpp"

struct SDL_Surface;

namespace engine {

struct AtlasSlot {
  TextureId page = kNoTexture;
  Rect uv;  // normalised texture coordinates of the image within its page
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  // Copies the part `from` of `image` into a page and returns where it went. An empty part or
  // one bigger than a page gives an empty slot.
  AtlasSlot insert(SDL_Surface* image, int fromX, int fromY, int width, int height);

  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Page {
    TextureId texture = kNoTexture;
    SDL_Surface* pixels = nullptr;  // owned by the texture registry
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  Page& pageWithRoom(int width, int height);
  static bool fits(const Page& page, int width, int height);

  std::vector<Page> pages_;
};

}  // namespace engine
