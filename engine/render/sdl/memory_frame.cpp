/*
 * Tells whether a renderer draws with the CPU, and runs a frame that is drawn in memory and shown
 * through the window's surface. Callers draw through the software renderer that create sets over a
 * surface of the logical size; present then flushes it and copies that surface into the window.
 * windowBox and present both fit the logical size to the window's surface as it is at the call, so
 * the placement follows a resize.
 */
#include "engine/render/sdl/memory_frame.hpp"

#include <SDL.h>

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Names Mesa gives its rasterizers that run on the CPU.
constexpr std::array<std::string_view, 4> kSoftwareGl{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"};

}  // namespace

// `what` is written before the answer is known, so a false result can still leave a name in it,
// with the OpenGL renderer's added when that could be read.
bool rasterizesOnCpu(SDL_Renderer* renderer, std::string& what) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  what = info.name;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  // The prefix takes in "opengles2" as well as "opengl"; a renderer of another kind is not looked
  // into further.
  if (what.rfind("opengl", 0) != 0) return false;
  // SDL's OpenGL renderers leave their context current: its renderer string says who draws.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view gl(reinterpret_cast<const char*>(name));
  what += " on ";
  what += gl;
  for (std::string_view software : kSoftwareGl)
    if (gl.find(software) != std::string_view::npos) return true;
  return false;
}

std::unique_ptr<MemoryFrame> MemoryFrame::create(SDL_Window* window, Vec2 logicalSize) {
  // The window's own pixels, not a texture of yet another renderer over them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) {
    log::error("render: the window has no pixels to draw into: ", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<MemoryFrame> f(new MemoryFrame());
  f->window_ = window;
  f->logical_ = logicalSize;
  f->picture_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(logicalSize.x), static_cast<int>(logicalSize.y), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
  if (f->picture_) f->drawer_ = SDL_CreateSoftwareRenderer(f->picture_);
  // A failed surface leaves drawer_ null too, so one test covers both; the destructor then frees
  // what was made.
  if (!f->drawer_) {
    log::error("render: cannot draw the frame in memory: ", SDL_GetError());
    return nullptr;
  }
  // SDL gives surfaces with alpha a blending copy by default, which would let the window's old
  // pixels through.
  SDL_SetSurfaceBlendMode(f->picture_, SDL_BLENDMODE_NONE);
  return f;
}

MemoryFrame::~MemoryFrame() {
  if (drawer_) SDL_DestroyRenderer(drawer_);
  if (picture_) SDL_FreeSurface(picture_);
}

Letterbox MemoryFrame::windowBox() const {
  int w = static_cast<int>(logical_.x), h = static_cast<int>(logical_.y);
  if (SDL_Surface* pixels = SDL_GetWindowSurface(window_)) {
    w = pixels->w;
    h = pixels->h;
  }
  return Letterbox::fit({static_cast<float>(w), static_cast<float>(h)}, logical_);
}

void MemoryFrame::present() {
  // SDL queues draw calls, so they must be carried out before the picture is read.
  SDL_RenderFlush(drawer_);
  // Asked for each frame: a resized window has new pixels.
  SDL_Surface* pixels = SDL_GetWindowSurface(window_);
  if (!pixels) {
    if (!reported_) log::error("render: the window has lost its pixels: ", SDL_GetError());
    reported_ = true;
    return;
  }
  const Letterbox box = Letterbox::fit({static_cast<float>(pixels->w), static_cast<float>(pixels->h)}, logical_);
  SDL_Rect to{static_cast<int>(box.offset.x), static_cast<int>(box.offset.y), static_cast<int>(std::lround(logical_.x * box.scale)),
              static_cast<int>(std::lround(logical_.y * box.scale))};
  // The surface keeps the last frame, so the bars are blacked whenever the picture leaves part of
  // the window uncovered.
  if (to.w != pixels->w || to.h != pixels->h) SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 0, 0, 0));
  if (to.w == picture_->w && to.h == picture_->h) SDL_BlitSurface(picture_, nullptr, pixels, &to);
  else SDL_BlitScaled(picture_, nullptr, pixels, &to);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace engine
