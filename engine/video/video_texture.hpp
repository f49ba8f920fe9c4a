#pragma once
// The picture a film is drawn from: a generated texture the film writes every new frame into.
// The registry keeps textures for the whole process, so finished films hand theirs back and
// the next film of the same size takes it again.
#include <cstdint>

#include "engine/render/texture_registry.hpp"

namespace engine {

class VideoTexture {
 public:
  VideoTexture() = default;
  ~VideoTexture();
  VideoTexture(const VideoTexture&) = delete;
  VideoTexture& operator=(const VideoTexture&) = delete;

  // Takes a texture of the size (handing back the one held); false when none can be made.
  bool acquire(int width, int height);
  void release();

  TextureId id() const { return id_; }
  // Rows of ARGB8888 pixels; call changed() after writing them.
  uint8_t* pixels() const;
  int pitch() const;
  void changed() const { textures::markChanged(id_); }

 private:
  TextureId id_ = kNoTexture;
};

}  // namespace engine
