#pragma once
// The SDL2 renderer: a resizable desktop window that shows the logical 960x540 picture
// letterboxed, or an offscreen picture (a software renderer on a surface, no display needed)
// that can be saved as PNG.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/letterbox.hpp"
#include "engine/render/renderer.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct WindowOptions {
  std::string title = "Harrowdeep";
  int width = 960, height = 540;
  bool resizable = true;
  bool vsync = true;
};

class SdlRenderer final : public Renderer {
 public:
  // Null (with the reason logged) when SDL cannot open a window or a renderer.
  static std::unique_ptr<SdlRenderer> createWindow(const WindowOptions& options);
  static std::unique_ptr<SdlRenderer> createOffscreen(Vec2 logicalSize = {960, 540});
  ~SdlRenderer() override;

  Vec2 logicalSize() const override { return logical_; }
  void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;

  bool offscreen() const { return window_ == nullptr; }
  uint32_t windowId() const;
  // Window coordinates (as mouse events give them) to logical pixels.
  Vec2 windowToLogical(Vec2 windowPoint) const;
  // The current letterbox of the drawable.
  Letterbox letterbox() const;

  // Offscreen only: writes the last frame drawn as PNG. False (logged) on failure.
  bool saveScreenshot(const std::filesystem::path& file);
  // The colour of one logical pixel of the last offscreen frame (tests look at pixels).
  Color pixelAt(int x, int y) const;

 protected:
  void onBeginFrame(Color clear) override;
  void onEndFrame() override;
  void applyClip(const std::optional<Rect>& screenRect) override;

 private:
  SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, Vec2 logical);
  SDL_Texture* nativeTexture(TextureId id);

  struct Native {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
  };

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // offscreen picture
  Vec2 logical_;
  Letterbox box_;
  std::vector<Native> natives_;
  std::vector<uint8_t> sdlVertices_;  // scratch, converted vertices
  std::vector<int> quadIndices_;      // scratch, indices with quads turned
  // SDL's software renderer draws each rectangle of triangles as a blit rounded on its own, so
  // rectangles that share a fractional edge (the slices of a scaled nine-sliced image) leave a
  // one-pixel gap between them; vertices put on whole pixels first share their edges exactly.
  bool snapToPixels_ = false;
};

}  // namespace engine
