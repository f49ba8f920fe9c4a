/*
 * Keeps painted pictures in SDL textures, one entry per key, so that unchanged ones are copied
 * instead of drawn again. When holds says no, drawing goes between beginPainting and endPainting,
 * one picture at a time, and show then copies the result. endFrame counts frames and frees
 * pictures that have long gone unshown. Transparent pictures end up with premultiplied colours;
 * where the renderer lacks a blend for that, endPainting also makes a plain copy with ordinary
 * alpha.
 */
#include "engine/render/sdl/kept_pictures.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Frames a picture may go unshown before it is let go (a map scrolled away and back within this
// finds its pictures still there).
constexpr uint64_t kUnshownFrames = 180;

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// Drawing onto a transparent target already multiplies colour by alpha, and ordinary blending
// would do it again: white at half alpha is stored as 128 and would add only 64. This blend takes
// the source colour as it is.
SDL_BlendMode premultipliedBlend(SDL_Renderer* renderer) {
  const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                                        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A renderer tells whether it has a blend only when a texture is given it.
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return SDL_BLENDMODE_INVALID;
  const bool supported = SDL_SetTextureBlendMode(probe, mode) == 0;
  SDL_DestroyTexture(probe);
  return supported ? mode : SDL_BLENDMODE_INVALID;
}

}  // namespace

KeptPictures::KeptPictures(SDL_Renderer* renderer) : renderer_(renderer), premultipliedBlend_(premultipliedBlend(renderer)) {}

// The SDL renderer must still exist here, because destroying it frees its textures too.
KeptPictures::~KeptPictures() {
  for (auto& [key, picture] : pictures_) release(picture);
}

// The entry stays in the map with null pointers, so it can be given new textures or released again
// without harm.
void KeptPictures::release(Picture& p) {
  if (p.target) SDL_DestroyTexture(p.target);
  if (p.plain) SDL_DestroyTexture(p.plain);
  p.target = p.plain = nullptr;
  p.painted = false;
}

bool KeptPictures::holds(uint64_t key, uint64_t version, int width, int height, bool opaque) const {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return false;
  const Picture& p = it->second;
  // An entry whose painting was begun but not ended does not count as held.
  return p.painted && p.version == version && p.width == width && p.height == height && p.opaque == opaque;
}

bool KeptPictures::beginPainting(uint64_t key, uint64_t version, int width, int height, bool opaque, Color clear) {
  Picture& p = pictures_[key];
  // True when the premultiplied blend is missing and a second texture has to hold converted
  // pixels.
  const bool plainCopy = !opaque && premultipliedBlend_ == SDL_BLENDMODE_INVALID;
  // A new version alone paints over the existing textures; a new size or opacity needs others.
  if (p.target && (p.width != width || p.height != height || p.opaque != opaque)) release(p);
  if (!p.target) {
    p.target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (p.target && plainCopy) p.plain = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  }
  if (!p.target || (plainCopy && !p.plain) || SDL_SetRenderTarget(renderer_, p.target) != 0) {
    // Logged once per object, since a failing picture may be tried again each frame.
    if (!reportedFailure_) log::error("render: cannot keep a picture of ", width, "x", height, ": ", SDL_GetError(), "; drawn each frame");
    reportedFailure_ = true;
    // The textures go before the entry, which holds the only pointers to them. p is dangling after
    // the erase.
    release(p);
    pictures_.erase(key);
    return false;
  }
  // Kept pictures are shown pixel for pixel.
  SDL_SetTextureScaleMode(p.target, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(p.target, opaque ? SDL_BLENDMODE_NONE : (plainCopy ? SDL_BLENDMODE_BLEND : static_cast<SDL_BlendMode>(premultipliedBlend_)));
  if (p.plain) SDL_SetTextureBlendMode(p.plain, SDL_BLENDMODE_BLEND);
  p.version = version;
  p.width = width;
  p.height = height;
  p.opaque = opaque;
  // Stays false until endPainting, so a half-painted picture is neither held nor shown.
  p.painted = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (opaque) SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), 255);
  else SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Points into the map, so the entry must not be erased before endPainting.
  painting_ = &p;
  return true;
}

void KeptPictures::endPainting() {
  if (!painting_) return;
  // Has to run while the picture is still the render target, because it reads the pixels back from
  // the current target.
  if (painting_->plain) unpremultiply(*painting_);
  painting_->painted = true;
  painting_ = nullptr;
  SDL_SetRenderTarget(renderer_, nullptr);
}

void KeptPictures::unpremultiply(Picture& p) {
  std::vector<uint32_t> pixels(static_cast<size_t>(p.width) * p.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), p.width * 4) != 0) return;
  for (uint32_t& c : pixels) {
    const uint32_t a = c >> 24;
    // Alpha 0 would divide by zero and 255 changes nothing.
    if (a == 0 || a == 255) continue;
    // Divides by alpha with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
    // catches colours that rounding left slightly above their alpha.
    auto plain = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
    c = a << 24 | plain((c >> 16) & 0xFF) << 16 | plain((c >> 8) & 0xFF) << 8 | plain(c & 0xFF);
  }
  SDL_UpdateTexture(p.plain, nullptr, pixels.data(), p.width * 4);
}

void KeptPictures::show(uint64_t key, int x, int y) {
  auto it = pictures_.find(key);
  if (it == pictures_.end() || !it->second.painted) return;
  Picture& p = it->second;
  // Being shown is what keeps a picture alive; painting it does not renew it.
  p.lastShown = frame_;
  const SDL_Rect to{x, y, p.width, p.height};
  // The copy is as large as the texture, and the blend set in beginPainting decides how it mixes
  // with what lies below.
  SDL_RenderCopy(renderer_, p.plain ? p.plain : p.target, nullptr, &to);
}

void KeptPictures::endFrame() {
  ++frame_;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // A picture last shown in frame 10 survives while frame_ is up to 190 and is freed when it
    // reaches 191.
    if (it->second.lastShown + kUnshownFrames < frame_) {
      release(it->second);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
