/*
 * Makes and keeps images at their shown size, so that later draws need no scaling. get returns a
 * current copy, repaints an outdated one in place, or makes a new one through paint, which scales,
 * mirrors and tints in that order. texture uploads a copy's pixels when a caller first wants them
 * as a texture. endFrame advances the frame count that get stamps on copies, and uses those stamps
 * to pick what to drop once the bytes pass the budget.
 */
#include "engine/render/sdl/scaled_copies.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/sdl/pixel_blend.hpp"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// SDL's pitch is in bytes, so the step down is taken on a byte pointer before the cast to pixels.
uint32_t* row(SDL_Surface* s, int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch); }

void mirror(SDL_Surface* s, bool x, bool y) {
  if (x) {
    for (int j = 0; j < s->h; ++j) std::reverse(row(s, j), row(s, j) + s->w);
  }
  if (y) {
    // Half the height is enough, as each swap settles two rows: with 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int j = 0; j < s->h / 2; ++j) std::swap_ranges(row(s, j), row(s, j) + s->w, row(s, s->h - 1 - j));
  }
}

void tint(SDL_Surface* s, uint32_t argb) {
  for (int j = 0; j < s->h; ++j)
    for (uint32_t* p = row(s, j); p < row(s, j) + s->w; ++p) *p = tintPixel(*p, argb);
}

bool opaque(SDL_Surface* s) {
  for (int j = 0; j < s->h; ++j)
    for (const uint32_t* p = row(s, j); p < row(s, j) + s->w; ++p)
      if ((*p >> 24) != 0xFF) return false;
  return true;
}

}  // namespace

size_t ScaledCopies::KeyHash::operator()(const ScaledCopyKey& k) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(k.texture);
  // The low half is cast to 32 bits first, or a negative y would spread its sign over x.
  mix(static_cast<uint64_t>(k.x) << 32 | static_cast<uint32_t>(k.y));
  mix(static_cast<uint64_t>(k.w) << 32 | static_cast<uint32_t>(k.h));
  mix(static_cast<uint64_t>(k.width) << 32 | static_cast<uint32_t>(k.height));
  mix(static_cast<uint64_t>(k.flipX) | static_cast<uint64_t>(k.flipY) << 1 | static_cast<uint64_t>(k.smooth) << 2);
  mix(k.tint);
  return static_cast<size_t>(h);
}

// The renderer must still exist here, because destroying an SDL renderer frees its textures too.
ScaledCopies::~ScaledCopies() {
  for (auto& [key, copy] : copies_) release(copy);
}

// Leaves bytes_ alone; a caller that drops the entry has to take its size off.
void ScaledCopies::release(Copy& c) {
  if (c.copy.texture) SDL_DestroyTexture(c.copy.texture);
  if (c.copy.pixels) SDL_FreeSurface(c.copy.pixels);
  c.copy = {};
}

SDL_Texture* ScaledCopies::texture(ScaledCopy& copy) {
  if (copy.texture || !copy.pixels) return copy.texture;
  copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, copy.pixels->w, copy.pixels->h);
  if (!copy.texture) return nullptr;
  SDL_UpdateTexture(copy.texture, nullptr, copy.pixels->pixels, copy.pixels->pitch);
  // A copy without see-through pixels is copied over what is under it, not blended.
  SDL_SetTextureBlendMode(copy.texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return copy.texture;
}

bool ScaledCopies::paint(const ScaledCopyKey& key, SDL_Surface* pixels, SDL_Surface* out) {
  SDL_Rect part{key.x, key.y, key.w, key.h};
  int failed = 0;
  if (key.w == key.width && key.h == key.height) {
    // With blending on, the blit would mix the image into the empty surface instead of carrying
    // its alpha across.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    failed = SDL_BlitSurface(pixels, &part, out, nullptr);
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_BLEND);
  } else {
    // SDL's stretch functions need both surfaces in one format, so the image must be ARGB8888 like
    // the copy.
    failed = key.smooth ? SDL_SoftStretchLinear(pixels, &part, out, nullptr) : SDL_SoftStretch(pixels, &part, out, nullptr);
  }
  if (failed != 0) {
    log::error("render: cannot scale a copy of image ", key.texture, ": ", SDL_GetError());
    return false;
  }
  mirror(out, key.flipX, key.flipY);
  if (key.tint != 0xFFFFFFFF) tint(out, key.tint);
  return true;
}

// The pointer stays good until endFrame drops the copy, since the map does not move its entries
// when it grows. `pixels` may be null if a current copy exists.
ScaledCopy* ScaledCopies::get(const ScaledCopyKey& key, uint32_t version, SDL_Surface* pixels) {
  auto it = copies_.find(key);
  if (it != copies_.end() && it->second.version == version) {
    it->second.lastUsed = frame_;
    return &it->second.copy;
  }
  if (!pixels || key.width <= 0 || key.height <= 0 || key.w <= 0 || key.h <= 0) return nullptr;
  if (it != copies_.end()) {
    // The image has changed: the same copy, painted again.
    Copy& c = it->second;
    // On failure the old version number stays, so the next call tries again.
    if (!paint(key, pixels, c.copy.pixels)) return nullptr;
    c.version = version;
    c.lastUsed = frame_;
    c.copy.opaque = opaque(c.copy.pixels);
    // An existing texture is refreshed here, because texture() hands it back without looking at
    // the pixels.
    if (c.copy.texture) SDL_UpdateTexture(c.copy.texture, nullptr, c.copy.pixels->pixels, c.copy.pixels->pitch);
    return &c.copy;
  }
  // Held by the smart pointer until painted, so a failure frees it and leaves no entry in the map.
  std::unique_ptr<SDL_Surface, SurfaceFree> out(SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out || !paint(key, pixels, out.get())) return nullptr;
  Copy& c = copies_[key];
  c.copy.opaque = opaque(out.get());
  c.copy.pixels = out.release();
  c.version = version;
  // Four bytes a pixel, so 200 by 100 counts as 80000; a texture made later is not counted.
  c.bytes = static_cast<size_t>(key.width) * key.height * 4;
  c.lastUsed = frame_;
  bytes_ += c.bytes;
  return &c.copy;
}

void ScaledCopies::endFrame() {
  ++frame_;
  if (bytes_ <= budget_) return;
  // Oldest first, down to three quarters of the budget, so that the next frames have room.
  std::vector<std::pair<uint64_t, ScaledCopyKey>> byAge;
  // Keys are copied out because the loop below erases from the map.
  byAge.reserve(copies_.size());
  for (const auto& [key, copy] : copies_) byAge.emplace_back(copy.lastUsed, key);
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, key] : byAge) {
    // The default 96 MiB budget is brought down to 72. frame_ has already moved on, so at frame_
    // 10 a copy stamped 9 was used in the frame just ended; it and the newer ones after it stay,
    // even if that leaves the total over budget.
    if (bytes_ <= budget_ / 4 * 3 || used + 1 >= frame_) break;
    auto it = copies_.find(key);
    release(it->second);
    bytes_ -= it->second.bytes;
    copies_.erase(it);
  }
}

}  // namespace engine
