#pragma once
// The pictures an SDL renderer keeps between frames (see KeptPicture in renderer.hpp), each in a
// target texture of its size on the output. Opaque ones are copied over what is under them.
// Transparent ones hold premultiplied colours once painted (blending into a cleared target
// multiplies each colour by its alpha); they are shown with a blend that takes them so, or, where
// the renderer has none (the software one), through a copy turned back to plain colours.
// Pictures not shown for a while are let go.
#include <cstdint>
#include <unordered_map>

#include "engine/core/math.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class KeptPictures {
 public:
  explicit KeptPictures(SDL_Renderer* renderer);
  ~KeptPictures();
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;

  // Whether the picture of the key is kept as asked (version, output size, kind).
  bool holds(uint64_t key, uint64_t version, int width, int height, bool opaque) const;
  // Makes the picture's target current and clears it; false (logged once) when no target can be
  // made, and the painting then goes to the screen.
  bool beginPainting(uint64_t key, uint64_t version, int width, int height, bool opaque, Color clear);
  // Back to the screen, with the picture ready to show.
  void endPainting();
  // Copies the picture with its top-left corner at the output pixel given.
  void show(uint64_t key, int x, int y);
  // Once a frame: pictures unshown for long are let go.
  void endFrame();

 private:
  struct Picture {
    SDL_Texture* target = nullptr;
    SDL_Texture* plain = nullptr;  // transparent, without a premultiplied blend: the shown copy
    uint64_t version = 0;
    int width = 0, height = 0;
    bool opaque = false;
    bool painted = false;
    uint64_t lastShown = 0;
  };

  void release(Picture& p);
  void unpremultiply(Picture& p);

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Picture> pictures_;
  Picture* painting_ = nullptr;
  int premultipliedBlend_;  // SDL_BlendMode; SDL_BLENDMODE_INVALID when the renderer has none
  uint64_t frame_ = 0;
  bool reportedFailure_ = false;
};

}  // namespace engine
