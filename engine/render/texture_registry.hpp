#pragma once
// Images are named by resource path ("ui/Toast" is assets/Resources/ui/Toast.png) and known to
// the whole program by a small id, so a component keeps an id instead of a string and every
// renderer (window, offscreen, null) can find its own copy of the pixels by that id.
//
// An image may have a sidecar "ui/Toast.sprite.json" with its nine-slice border, pivot and
// pixels per unit: {"border": [left, bottom, right, top], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

struct SDL_Surface;

namespace engine {

using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

// Nine-slice border in texture pixels, measured inwards from each edge.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

struct TextureInfo {
  std::string path;         // resource path, or a name for generated textures
  int width = 0, height = 0;
  bool missing = false;     // the file was absent or unreadable: draw a placeholder
  SpriteBorder border;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  uint32_t version = 0;     // bumped when generated pixels change, so renderers re-upload
};

namespace textures {

// The id of the image at a resource path; the file is read on first use of its info or pixels.
// An empty path gives kNoTexture.
TextureId find(std::string_view path);

// What is known about an image; loads it on first call. A missing file is logged once.
const TextureInfo& info(TextureId id);

// The CPU copy of the pixels (ARGB8888), or null for a missing image. Owned by the registry.
SDL_Surface* surface(TextureId id);

// A texture whose pixels the program writes itself (glyph pages). The registry takes the surface.
TextureId createGenerated(std::string name, SDL_Surface* pixels);
void markChanged(TextureId id);

// Every id handed out so far is below this.
TextureId endId();

// Forgets loaded pixels of file images (they reload on next use); ids stay valid.
void releaseFilePixels();

}  // namespace textures
}  // namespace engine
