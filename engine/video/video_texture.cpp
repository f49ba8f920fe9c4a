/*
 * Lends out textures for film pictures and takes them back for reuse. acquire() first releases the
 * texture held, then looks for a spare of exactly the wanted size and creates a new one only when
 * there is none. release() and the destructor put the texture on the spare list, which all
 * VideoTexture objects share.
 */
#include "engine/video/video_texture.hpp"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

std::vector<TextureId>& freeTextures() {
  static std::vector<TextureId> textures;
  return textures;
}

}  // namespace

VideoTexture::~VideoTexture() { release(); }

bool VideoTexture::acquire(int width, int height) {
  release();
  auto& spare = freeTextures();
  for (auto it = spare.begin(); it != spare.end(); ++it) {
    const TextureInfo& info = textures::info(*it);
    if (info.width == width && info.height == height) {
      id_ = *it;
      spare.erase(it);
      return true;
    }
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log::error("video: cannot make a picture of ", width, "x", height, ": ", SDL_GetError());
    return false;
  }
  // Only a new texture starts opaque black; a reused one still holds what was last written to it.
  SDL_FillRect(surface, nullptr, 0xff000000u);
  static int made = 0;
  id_ = textures::createGenerated("video#" + std::to_string(made++), surface);
  return true;
}

void VideoTexture::release() {
  if (id_ == kNoTexture) return;
  freeTextures().push_back(id_);
  id_ = kNoTexture;
}

uint8_t* VideoTexture::pixels() const {
  SDL_Surface* s = id_ == kNoTexture ? nullptr : textures::surface(id_);
  return s ? static_cast<uint8_t*>(s->pixels) : nullptr;
}

int VideoTexture::pitch() const {
  SDL_Surface* s = id_ == kNoTexture ? nullptr : textures::surface(id_);
  return s ? s->pitch : 0;
}

}  // namespace engine
