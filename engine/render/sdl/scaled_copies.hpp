#pragma once
// Copies of images already scaled to the size they are shown at, mirrored as shown and tinted
// with the colour they are drawn in, for SDL's software renderer. That renderer scales an image
// by making a fresh scaled picture on every draw and blends tinted pixels one slow way; with a
// copy kept at the size on screen, each draw is a plain copy of pixels (from the copy's pixels,
// or from a texture of them made when first asked for). Copies not used for a while go when the
// copies pass their memory budget.
#include <cstdint>
#include <unordered_map>

#include "engine/render/texture_registry.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// What a copy is of. The image's version is not part of it: a copy of an image whose pixels have
// changed since (a picture the program makes afresh, as the darkness) is made again in place.
struct ScaledCopyKey {
  TextureId texture = kNoTexture;
  int x = 0, y = 0, w = 0, h = 0;  // the part of the image, in its pixels
  int width = 0, height = 0;       // the size on screen
  bool flipX = false, flipY = false;
  bool smooth = false;             // scaled with linear filtering (else nearest)
  uint32_t tint = 0xFFFFFFFF;      // ARGB the pixels are multiplied by

  bool operator==(const ScaledCopyKey&) const = default;
};

struct ScaledCopy {
  SDL_Surface* pixels = nullptr;  // ARGB8888, of the size on screen
  bool opaque = false;            // no see-through pixel
  SDL_Texture* texture = nullptr; // made by ScaledCopies::texture
};

class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* renderer, size_t budgetBytes = 96u << 20) : renderer_(renderer), budget_(budgetBytes) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy for the key, made from the image's pixels (at that version) when there is none or it
  // was made from older ones; null when it cannot be made.
  ScaledCopy* get(const ScaledCopyKey& key, uint32_t version, SDL_Surface* pixels);
  // The copy as a texture of the renderer, made on first use; null when it cannot be made.
  SDL_Texture* texture(ScaledCopy& copy);
  // Called once a frame: the frame count ages the copies; over the budget, the oldest go.
  void endFrame();
  size_t bytes() const { return bytes_; }
  size_t count() const { return copies_.size(); }

 private:
  struct KeyHash {
    size_t operator()(const ScaledCopyKey& k) const;
  };
  struct Copy {
    ScaledCopy copy;
    uint32_t version = 0;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };
  // Fills the copy's pixels from the image's; false when SDL cannot.
  static bool paint(const ScaledCopyKey& key, SDL_Surface* pixels, SDL_Surface* out);
  void release(Copy& c);

  SDL_Renderer* renderer_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  std::unordered_map<ScaledCopyKey, Copy, KeyHash> copies_;
};

}  // namespace engine
