#pragma once
// The SDL2 renderer: a resizable desktop window that shows the logical 960x540 picture
// letterboxed, or an offscreen picture (a software renderer on a surface, no display needed)
// that can be saved as PNG. A window whose renderer would rasterize on the CPU draws its frame in
// memory instead, as the offscreen picture is drawn, and copies it into the window's pixels.
//
// Triangles are gathered while they keep to one texture and handed to SDL as one list. SDL's
// software renderer (the offscreen one, and a window's where there is no graphics driver) fills
// triangles slowly and scales an image by making a new one on every draw; there, the quads that
// are plain image copies go as rectangles, copied from images kept at their size on screen
// (ScaledCopies), and only the rest as triangles. Both kinds keep pictures in target textures.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/letterbox.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sdl/image_quad.hpp"
#include "engine/render/sdl/triangle_filler.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class ScaledCopies;
class KeptPictures;
class MemoryFrame;
class MemoryPictures;

// How a window's frame is drawn: by the window's renderer, or in memory by our software paths and
// copied into the window (memory_frame.hpp); by default in memory where the window's renderer
// would rasterize on the CPU anyway.
enum class WindowDrawing { Automatic, ByTheRenderer, InMemory };

struct WindowOptions {
  std::string title = "Harrowdeep";
  int width = 960, height = 540;
  bool resizable = true;
  bool vsync = true;
  WindowDrawing drawing = WindowDrawing::Automatic;
};

class SdlRenderer final : public Renderer {
 public:
  // Null (with the reason logged) when SDL cannot open a window or a renderer.
  static std::unique_ptr<SdlRenderer> createWindow(const WindowOptions& options);
  // keepPictures false: everything is drawn afresh each frame (tests compare the two ways).
  static std::unique_ptr<SdlRenderer> createOffscreen(Vec2 logicalSize = {960, 540}, bool keepPictures = true);
  ~SdlRenderer() override;

  Vec2 logicalSize() const override { return logical_; }
  bool keepsPictures() const override { return keepPictures_; }

  bool offscreen() const { return window_ == nullptr; }
  // SDL's software renderer, without a graphics driver's help.
  bool software() const { return software_; }
  uint32_t windowId() const;
  // Window coordinates (as mouse events give them) to logical pixels.
  Vec2 windowToLogical(Vec2 windowPoint) const;
  // The current letterbox of the drawable.
  Letterbox letterbox() const;

  // Offscreen (or drawn in memory) only: writes the last frame drawn as PNG. False (logged) on failure.
  bool saveScreenshot(const std::filesystem::path& file);
  // The colour of one logical pixel of the last offscreen frame (tests look at pixels).
  Color pixelAt(int x, int y) const;
  // The last offscreen frame's pixels (ARGB8888; tests compare pictures); null for a window drawn
  // by its renderer.
  const SDL_Surface* framePicture() const;

 protected:
  void onBeginFrame(Color clear) override;
  void onEndFrame() override;
  void applyClip(const std::optional<Rect>& screenRect) override;
  void onDrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  bool beginPicture(const KeptPicture& picture) override;
  void endPicture() override;
  void showPicture(const KeptPicture& picture) override;

 private:
  SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, Vec2 logical);
  SDL_Texture* nativeTexture(TextureId id);
  // The output rectangle of a kept picture: its corner (whole pixels) and size.
  SDL_Rect pictureRect(const KeptPicture& picture) const;
  // Hands the gathered triangles to SDL.
  void flush();
  void flushSoftware(SDL_Texture* native);
  void drawGeometry(SDL_Texture* native, std::span<const int> indices);
  void drawTrianglesSoftware(SDL_Texture* native, std::span<const int> indices);
  // A quad as a rectangle copy (fill): false when it could not be drawn so.
  bool drawImageQuad(SDL_Texture* native, const ImageQuad& quad);
  bool fillQuad(const ImageQuad& quad);
  // Whether drawing goes straight into pixels in memory (the frame's, or a kept picture's being
  // painted), and the frame's pixels.
  bool drawsDirect() const;
  PixelPicture framePixels() const;

  struct Native {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    bool opaque = false;  // every pixel's alpha is full
    bool smooth = false;  // scaled with linear filtering
    bool uniform = false; // every pixel the same colour
    uint32_t colour = 0;  // that colour
  };
  static void describe(Native& n, const SDL_Surface* pixels);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // offscreen picture
  Vec2 logical_;
  Letterbox box_;
  std::vector<Native> natives_;
  // The triangles gathered, in output pixels, for one texture.
  TextureId batchTexture_ = kNoTexture;
  std::vector<Vertex> batch_;
  std::vector<int> batchIndices_;
  std::vector<uint8_t> sdlVertices_;  // scratch, converted vertices
  Vec2 pictureOrigin_;                // output pixel of the kept picture being painted
  std::unique_ptr<ScaledCopies> copies_;
  std::unique_ptr<KeptPictures> pictures_;        // in target textures
  std::unique_ptr<MemoryPictures> memoryPictures_;  // or, drawing into memory, in memory
  std::unique_ptr<MemoryFrame> memory_;  // the window's frame, drawn in memory
  // SDL's software renderer draws each rectangle of triangles as a blit rounded on its own, so
  // rectangles that share a fractional edge (the slices of a scaled nine-sliced image) leave a
  // one-pixel gap between them; vertices put on whole pixels first share their edges exactly.
  bool software_ = false;
  bool keepPictures_ = true;
  bool paintingDirect_ = false;   // a picture that could not be kept is painted on the screen
  PixelBox clip_;                 // output pixels drawing is held to
  PixelPicture drawInto_;         // the pixels the software paths draw into now, when they do
  std::optional<uint64_t> painted_;  // the key of the picture in memory being painted
};

}  // namespace engine
