#pragma once
// A window's frame drawn in memory. Where the window's renderer would rasterize on the CPU anyway
// (SDL's software renderer, or OpenGL through Mesa's llvmpipe on a machine without a graphics
// driver: a virtual machine, a remote desktop), the frame is drawn instead by a software renderer
// into a picture in memory at the logical size, where our own software paths draw, and copied
// into the window's own pixels once a frame (scaled into the letterbox when the window is larger):
// no renderer of the window's at all, so that nothing rasterizes the frame a second time.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/letterbox.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// Whether the renderer draws with the CPU: SDL's software renderer, or OpenGL by a software
// rasterizer. `what` is set to its name (with the OpenGL renderer's).
bool rasterizesOnCpu(SDL_Renderer* renderer, std::string& what);

class MemoryFrame {
 public:
  // Null (logged) when the window's pixels or the picture cannot be had.
  static std::unique_ptr<MemoryFrame> create(SDL_Window* window, Vec2 logicalSize);
  ~MemoryFrame();
  MemoryFrame(const MemoryFrame&) = delete;
  MemoryFrame& operator=(const MemoryFrame&) = delete;

  // The software renderer drawing into the picture, and the picture.
  SDL_Renderer* drawer() const { return drawer_; }
  SDL_Surface* picture() const { return picture_; }
  // Shows the picture in the window.
  void present();
  // Where the picture lies in the window's pixels.
  Letterbox windowBox() const;

 private:
  MemoryFrame() = default;

  SDL_Window* window_ = nullptr;
  SDL_Surface* picture_ = nullptr;
  SDL_Renderer* drawer_ = nullptr;
  Vec2 logical_;
  bool reported_ = false;
};

}  // namespace engine
