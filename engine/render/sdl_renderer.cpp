/*
 * Collects triangles into batches of one texture and draws them through SDL or, where a software
 * renderer's target is a surface in memory, by writing its pixels directly. onDrawTriangles()
 * stores vertices already converted to output pixels, so box_ and pictureOrigin_ have to be right
 * before it is called. flush() draws the batch and has to come before a change of clip, origin or
 * target, which is why those methods start with it. Between beginPicture() and endPicture()
 * drawing is redirected into a kept picture, which showPicture() then lays on the frame. Direct
 * writes bypass SDL's queue, so that queue is flushed ahead of them to keep the drawing order.
 */
#include "engine/render/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/sdl/kept_pictures.hpp"
#include "engine/render/sdl/memory_frame.hpp"
#include "engine/render/sdl/memory_pictures.hpp"
#include "engine/render/sdl/pixel_blend.hpp"
#include "engine/render/sdl/pixel_blits.hpp"
#include "engine/render/sdl/scaled_copies.hpp"
#include "engine/render/sdl/triangle_filler.hpp"

namespace engine {
namespace {

bool startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error("render: SDL video could not start: ", SDL_GetError());
    return false;
  }
  return true;
}

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128; values outside 0 to 1 are clamped
// first.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// Packed in the order of the ARGB8888 surfaces. Opaque white comes out as 0xFFFFFFFF, which
// drawImageQuad() takes to mean no tint.
uint32_t argbOf(Color c) {
  return static_cast<uint32_t>(toByte(c.a)) << 24 | static_cast<uint32_t>(toByte(c.r)) << 16 | static_cast<uint32_t>(toByte(c.g)) << 8 |
         toByte(c.b);
}

// The pitch counts bytes and may exceed the width times four, so the step to a row is made on a
// byte pointer before the cast.
const uint32_t* rowOf(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

bool opaqueSurface(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y)
    for (const uint32_t* p = rowOf(s, y); p < rowOf(s, y) + s->w; ++p)
      if ((*p >> 24) != 0xFF) return false;
  return true;
}

// An empty surface is refused because its first pixel is read before the loop; describe() relies
// on that when it takes the colour.
bool uniformSurface(const SDL_Surface* s) {
  if (s->w <= 0 || s->h <= 0) return false;
  const uint32_t first = rowOf(s, 0)[0];
  for (int y = 0; y < s->h; ++y)
    for (const uint32_t* p = rowOf(s, y); p < rowOf(s, y) + s->w; ++p)
      if (*p != first) return false;
  return true;
}

// An accelerated renderer blends a quad at a fraction of a pixel over two pixels; an image shown at
// its own size is crisper put on whole pixels.
void snapUnscaledQuads(std::vector<Vertex>& vertices, const std::vector<int>& indices, const TextureInfo& info) {
  if (info.width <= 0 || info.height <= 0) return;
  for (size_t k = 0; k + 6 <= indices.size(); k += 6) {
    int corners[4];
    ImageQuad quad;
    if (!quadCorners(indices, k, corners) || !imageQuadOf(vertices, corners, quad)) continue;
    // Compares the size on screen with the size of the part shown, in texels. Half of a 64 texel
    // image drawn 32 pixels wide is snapped; drawn 32.5 wide it is being scaled and keeps its
    // fractions.
    if (std::abs(quad.screen.w - quad.uv.w * info.width) > 0.01f || std::abs(quad.screen.h - quad.uv.h * info.height) > 0.01f) continue;
    // Corners a whole number of pixels apart round the same way, so the size survives: 10.3 and
    // 42.3 become 10 and 42.
    for (int c : corners) {
      Vec2& p = vertices[static_cast<size_t>(c)].position;
      p = {std::round(p.x), std::round(p.y)};
    }
  }
}

}  // namespace

// A target means the pixels can be reached in memory. Just one of memoryPictures_ and pictures_ is
// made, and the picture methods choose their path by testing which one exists.
SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, Vec2 logical)
    : window_(window), renderer_(renderer), target_(target), logical_(logical) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (software_) copies_ = std::make_unique<ScaledCopies>(renderer_);
  // Drawn into memory, pictures are kept in memory too and painted by the same paths.
  if (software_ && target_) memoryPictures_ = std::make_unique<MemoryPictures>();
  else pictures_ = std::make_unique<KeptPictures>(renderer_);
  box_ = letterbox();
}

// Opens the window with SDL's renderer first, because only then can it be told whether that
// renderer works on the CPU. Automatic drawing moves to memory if it does; InMemory does so
// regardless. If the memory frame cannot be made, an SDL renderer is created anew. Each failure
// returns null, with the window destroyed if it was opened.
std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const WindowOptions& options) {
  if (!startVideo()) return nullptr;
  // SDL reads this hint when a texture is created, so it is set before there are any; 1 asks for
  // linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    log::error("render: cannot open a window: ", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  // The second try names the software renderer and drops vsync, so a machine without a usable
  // accelerated driver still gets a picture.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log::error("render: cannot create a renderer: ", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  const Vec2 logical{960, 540};
  std::string what;
  const bool onCpu = rasterizesOnCpu(renderer, what);
  if (options.drawing == WindowDrawing::InMemory || (options.drawing == WindowDrawing::Automatic && onCpu)) {
    // The window's pixels cannot be had while a renderer of it lives.
    SDL_DestroyRenderer(renderer);
    if (auto frame = MemoryFrame::create(window, logical)) {
      log::info("render: drawing in memory", onCpu ? ", where SDL's " + what + " renderer would draw on the CPU too" : std::string());
      auto made = std::unique_ptr<SdlRenderer>(new SdlRenderer(window, frame->drawer(), frame->picture(), logical));
      // The renderer and surface handed to the constructor belong to the frame. Keeping the frame
      // in memory_ keeps them alive and tells the destructor not to free them itself.
      made->memory_ = std::move(frame);
      return made;
    }
    renderer = SDL_CreateRenderer(window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) {
      log::error("render: cannot create a renderer again: ", SDL_GetError());
      SDL_DestroyWindow(window);
      return nullptr;
    }
  }
  log::info("render: drawing with SDL's ", what, " renderer");
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, renderer, nullptr, logical));
}

// Needs no window. The size is cut to whole pixels, and the surface must outlive the renderer that
// draws into it, which the destructor's order sees to.
std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Vec2 logicalSize, bool keepPictures) {
  const int w = static_cast<int>(logicalSize.x), h = static_cast<int>(logicalSize.y);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) {
    log::error("render: cannot make an offscreen picture: ", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!renderer) {
    log::error("render: cannot create the offscreen renderer: ", SDL_GetError());
    SDL_FreeSurface(target);
    return nullptr;
  }
  auto made = std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, renderer, target, logicalSize));
  made->keepPictures_ = keepPictures;
  return made;
}

SdlRenderer::~SdlRenderer() {
  // The kept textures go before the renderer that made them.
  copies_.reset();
  pictures_.reset();
  for (auto& n : natives_) {
    if (n.texture) SDL_DestroyTexture(n.texture);
  }
  // With a memory frame, renderer_ and target_ are borrowed from it, and destroying them here as
  // well would free them twice. The window goes last, after what draws to it.
  if (memory_) {
    memory_.reset();  // its drawer and picture with it
  } else {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
  }
  if (window_) SDL_DestroyWindow(window_);
}

uint32_t SdlRenderer::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// Works from the renderer's output in pixels, which on a high density display is larger than the
// window's size. Without a renderer the logical size stands in for it.
Letterbox SdlRenderer::letterbox() const {
  int w = static_cast<int>(logical_.x), h = static_cast<int>(logical_.y);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::fit({static_cast<float>(w), static_cast<float>(h)}, logical_);
}

// Goes from window units to output pixels and then to logical ones. In a window 960 wide with an
// output of 1920, x = 100 becomes 200 before the letterbox is undone. With a memory frame the
// renderer's output is the picture in memory, not the window, so the frame supplies the window's
// box.
Vec2 SdlRenderer::windowToLogical(Vec2 p) const {
  Letterbox box = memory_ ? memory_->windowBox() : letterbox();
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window reported with no width or height would divide by zero, so the point is then left
    // unscaled.
    if (ww > 0 && wh > 0) p = {p.x * box.output.x / ww, p.y * box.output.y / wh};
  }
  return box.toLogical(p);
}

// The letterbox is worked out again each frame, so a resized window is picked up here. Black goes
// over the whole output first, leaving the bars black once the clear colour has filled the
// picture's part.
void SdlRenderer::onBeginFrame(Color clear) {
  box_ = letterbox();
  // Straight into the picture in memory, where the software renderer draws into one.
  if (software_) drawInto_ = framePixels();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect view{static_cast<int>(box_.offset.x), static_cast<int>(box_.offset.y),
                static_cast<int>(std::lround(logical_.x * box_.scale)), static_cast<int>(std::lround(logical_.y * box_.scale))};
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), 255);
  // Written, not blended: the colour is solid, and blending a whole screen costs a software
  // renderer more than all the rest of a frame.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &view);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The last batch is drawn before the caches hear that the frame is over, since it may still use
// them. Offscreen there is nothing to present, so flushing SDL's queue is what completes the
// surface.
void SdlRenderer::onEndFrame() {
  flush();
  if (copies_) copies_->endFrame();
  if (pictures_) pictures_->endFrame();
  if (memoryPictures_) memoryPictures_->endFrame();
  if (memory_) memory_->present();
  else if (window_) SDL_RenderPresent(renderer_);
  else SDL_RenderFlush(renderer_);
}

// Triangles batched so far belong to the old clip, hence the flush. The new one is recorded twice:
// in SDL for what SDL draws, and in clip_ for direct writes. Both are relative to the picture
// being painted, like the batched vertices.
void SdlRenderer::applyClip(const std::optional<Rect>& r) {
  if (!renderer_) return;
  flush();
  // Outside a clip, drawing still stays inside the letterboxed picture.
  Rect logical = r.value_or(Rect{0, 0, logical_.x, logical_.y});
  Rect out = box_.toOutput(logical);
  out.x -= pictureOrigin_.x;
  out.y -= pictureOrigin_.y;
  SDL_Rect clip{static_cast<int>(std::lround(out.x)), static_cast<int>(std::lround(out.y)),
                static_cast<int>(std::lround(out.w)), static_cast<int>(std::lround(out.h))};
  if (clip.w <= 0 || clip.h <= 0) clip = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &clip);
  // Stored as edges, the right and bottom ones being the first pixels outside: x 10 and width 30
  // give 10 and 40.
  clip_ = {clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
}

// Reads the pixels through, so it is done on upload and not on each draw. It has to be repeated
// whenever they change, or drawImageQuad() would go on using the old colour or opacity.
void SdlRenderer::describe(Native& n, const SDL_Surface* pixels) {
  n.opaque = opaqueSurface(pixels);
  n.uniform = uniformSurface(pixels);
  n.colour = n.uniform ? rowOf(pixels, 0)[0] : 0;
}

// Returns the texture made for this id, uploading again only if the image's version has moved on.
// Null means no texture, no pixels or a failed creation; flush() tells the first from the others
// by the id.
SDL_Texture* SdlRenderer::nativeTexture(TextureId id) {
  if (id == kNoTexture) return nullptr;
  // Growing the vector may move its elements, so the reference is taken after this.
  if (id >= natives_.size()) natives_.resize(textures::endId());
  Native& n = natives_[id];
  const TextureInfo& info = textures::info(id);
  if (n.texture && n.version == info.version) return n.texture;
  SDL_Surface* pixels = textures::surface(id);
  if (!pixels) return nullptr;
  if (n.texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(n.texture, nullptr, nullptr, &w, &h);
    // With the size unchanged, the pixels are replaced in place, and the texture keeps the blend
    // and scale modes set when it was created.
    if (w == pixels->w && h == pixels->h) {
      SDL_UpdateTexture(n.texture, nullptr, pixels->pixels, pixels->pitch);
      n.version = info.version;
      describe(n, pixels);
      return n.texture;
    }
    SDL_DestroyTexture(n.texture);
  }
  n.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
  if (!n.texture) {
    log::error("render: cannot upload \"", info.path, "\": ", SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(n.texture, nullptr, pixels->pixels, pixels->pitch);
  SDL_SetTextureBlendMode(n.texture, SDL_BLENDMODE_BLEND);
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  // Asks what the texture really got from the scale hint, because scaled copies are keyed by it.
  SDL_GetTextureScaleMode(n.texture, &mode);
  n.smooth = mode != SDL_ScaleModeNearest;
  n.version = info.version;
  describe(n, pixels);
  return n.texture;
}

// Changing texture ends the batch. flush() resets batchTexture_, so the new one is stored after
// it. For software drawing the corners are rounded here, which lets the later casts to int cut
// nothing off.
void SdlRenderer::onDrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (texture != batchTexture_) flush();
  batchTexture_ = texture;
  const int base = static_cast<int>(batch_.size());
  for (const Vertex& v : vertices) {
    Vec2 p = box_.toOutput(v.position) - pictureOrigin_;
    if (software_) p = {std::round(p.x), std::round(p.y)};
    batch_.push_back({p, v.color, v.uv});
  }
  // Indices count from the caller's first vertex; with 4 vertices already in the batch, index 0
  // becomes 4.
  for (int i : indices) batchIndices_.push_back(base + i);
}

// A batch whose texture cannot be had is dropped; one with kNoTexture is drawn in its vertex
// colours. Either way the batch ends up empty.
void SdlRenderer::flush() {
  if (!batchIndices_.empty()) {
    SDL_Texture* native = nativeTexture(batchTexture_);
    if (batchTexture_ == kNoTexture || native) {
      // Holds the batch converted for SDL. Emptying it makes drawGeometry() convert this batch and
      // not reuse the one before.
      sdlVertices_.clear();
      if (software_) {
        flushSoftware(native);
      } else {
        snapUnscaledQuads(batch_, batchIndices_, textures::info(batchTexture_));
        drawGeometry(native, batchIndices_);
      }
    }
  }
  batch_.clear();
  batchIndices_.clear();
  batchTexture_ = kNoTexture;
}

// Picks out the pairs of triangles that form upright image quads, which have faster paths, and
// draws the rest as runs between them, in the order given. With a loose triangle at indices 0 to
// 2, a quad at 3 to 8 and a triangle at 9 to 11, it draws the run from 0, the quad, then the run
// from 9.
void SdlRenderer::flushSoftware(SDL_Texture* native) {
  const std::span<const int> indices(batchIndices_);
  size_t run = 0;  // the first triangle not drawn yet
  for (size_t k = 0; k + 3 <= indices.size();) {
    int corners[4];
    ImageQuad quad;
    if (!quadCorners(indices, k, corners) || !imageQuadOf(batch_, corners, quad)) {
      k += 3;
      continue;
    }
    if (k > run) drawTrianglesSoftware(native, indices.subspan(run, k - run));
    // False from either call means the quad was not drawn, so the same six indices go through
    // SDL's geometry instead.
    if (native ? !drawImageQuad(native, quad) : !fillQuad(quad)) drawGeometry(native, indices.subspan(k, 6));
    k += 6;
    run = k;
  }
  if (run < indices.size()) drawTrianglesSoftware(native, indices.subspan(run));
}

void SdlRenderer::drawTrianglesSoftware(SDL_Texture* native, std::span<const int> indices) {
  // Straight into the offscreen picture where it is the one drawn into; SDL's own filler elsewhere.
  SDL_Surface* pixels = batchTexture_ == kNoTexture ? nullptr : textures::surface(batchTexture_);
  if (!drawsDirect() || (batchTexture_ != kNoTexture && !pixels)) return drawGeometry(native, indices);
  SDL_RenderFlush(renderer_);  // what SDL has queued lands first
  const PixelPicture into = drawInto_;
  // The filler wants the pitch in pixels, and SDL gives it in bytes, four to a pixel.
  const FillTexture texture = pixels ? FillTexture{static_cast<const uint32_t*>(pixels->pixels), pixels->pitch / 4, pixels->w, pixels->h}
                                     : FillTexture{};
  for (size_t t = 0; t + 3 <= indices.size(); t += 3) {
    const Vertex& a = batch_[static_cast<size_t>(indices[t])];
    const Vertex& b = batch_[static_cast<size_t>(indices[t + 1])];
    const Vertex& c = batch_[static_cast<size_t>(indices[t + 2])];
    fillTriangle(into, clip_, texture, a, b, c);
  }
}

// The indices refer to the whole batch, so all its vertices are converted on the first call after
// flush() clears them, and further runs of the same batch reuse the result.
void SdlRenderer::drawGeometry(SDL_Texture* native, std::span<const int> indices) {
  if (sdlVertices_.empty()) {
    sdlVertices_.resize(batch_.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(sdlVertices_.data());
    for (size_t i = 0; i < batch_.size(); ++i) {
      const Vertex& v = batch_[i];
      out[i].position = {v.position.x, v.position.y};
      out[i].color = {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)};
      out[i].tex_coord = {v.uv.x, v.uv.y};
    }
  }
  SDL_RenderGeometry(renderer_, native, reinterpret_cast<const SDL_Vertex*>(sdlVertices_.data()), static_cast<int>(batch_.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Tries the cheapest way first: a plain box for an image of one colour, then a direct copy of its
// pixels, then SDL's copy of the texture or of a scaled version. True also covers a quad with
// nothing to show; false leaves the drawing to the caller.
bool SdlRenderer::drawImageQuad(SDL_Texture* native, const ImageQuad& quad) {
  const TextureInfo& info = textures::info(batchTexture_);
  const Native& n = natives_[batchTexture_];
  // The part of the image as SDL takes it from the texture coordinates.
  ScaledCopyKey key;
  key.texture = batchTexture_;
  key.x = static_cast<int>(quad.uv.x * info.width);
  key.y = static_cast<int>(quad.uv.y * info.height);
  // The far edge is cut to a whole texel and the near one subtracted, so parts that share an edge
  // in the image neither overlap nor leave a gap. In a 64 texel image, 0.25 with a width of 0.5
  // gives 16 to 48, so 32.
  key.w = static_cast<int>((quad.uv.x + quad.uv.w) * info.width) - key.x;
  key.h = static_cast<int>((quad.uv.y + quad.uv.h) * info.height) - key.y;
  key.width = static_cast<int>(quad.screen.w);
  key.height = static_cast<int>(quad.screen.h);
  key.flipX = quad.flipX;
  key.flipY = quad.flipY;
  key.smooth = n.smooth;
  key.tint = argbOf(quad.color);
  if (key.w <= 0 || key.h <= 0) return true;  // nothing of the image shows
  const SDL_Rect to{static_cast<int>(quad.screen.x), static_cast<int>(quad.screen.y), key.width, key.height};
  SDL_Surface* source = textures::surface(batchTexture_);
  const bool unscaled = key.w == key.width && key.h == key.height && !key.flipX && !key.flipY;
  const bool asItIs = unscaled && key.tint == 0xFFFFFFFF;
  if (drawsDirect() && n.uniform) {
    // An image of one colour (a tint over the screen, a bar) is a box of that colour.
    SDL_RenderFlush(renderer_);
    fillBox(drawInto_, clip_, {to.x, to.y, to.x + to.w, to.y + to.h}, tintPixel(n.colour, key.tint));
    return true;
  }
  if (drawsDirect() && source) {
    // Tinted as it is laid: the copy, if one is needed, is of the image as it is.
    const uint32_t tint = key.tint;
    // Taken out of the key before the lookup, so the same image at the same size in red and in
    // blue shares one copy.
    key.tint = 0xFFFFFFFF;
    PixelImage image;
    if (unscaled) {
      // Points into the image itself, without copying. With a pitch of 64 pixels, a part at column
      // 16 of row 2 starts 144 pixels in.
      image = {static_cast<const uint32_t*>(source->pixels) + static_cast<ptrdiff_t>(key.y) * (source->pitch / 4) + key.x,
               source->pitch / 4, key.w, key.h, n.opaque};
    } else {
      const ScaledCopy* copy = copies_->get(key, info.version, source);
      if (!copy) return false;
      image = {static_cast<const uint32_t*>(copy->pixels->pixels), copy->pixels->pitch / 4, key.width, key.height, copy->opaque};
    }
    image.tint = tint;
    SDL_RenderFlush(renderer_);  // what SDL has queued lands first
    copyImage(drawInto_, clip_, image, to.x, to.y);
    return true;
  }
  if (asItIs) {
    const SDL_Rect from{key.x, key.y, key.w, key.h};
    return SDL_RenderCopy(renderer_, native, &from, &to) == 0;
  }
  // Here the key still carries the tint and flips, so the copy has them in it and SDL lays it down
  // as it is.
  ScaledCopy* copy = copies_->get(key, info.version, source);
  SDL_Texture* texture = copy ? copies_->texture(*copy) : nullptr;
  return texture && SDL_RenderCopy(renderer_, texture, nullptr, &to) == 0;
}

bool SdlRenderer::fillQuad(const ImageQuad& quad) {
  const SDL_Rect to{static_cast<int>(quad.screen.x), static_cast<int>(quad.screen.y), static_cast<int>(quad.screen.w),
                    static_cast<int>(quad.screen.h)};
  const Color c = quad.color;
  if (drawsDirect()) {
    SDL_RenderFlush(renderer_);
    fillBox(drawInto_, clip_, {to.x, to.y, to.x + to.w, to.y + to.h}, argbOf(c));
    return true;
  }
  SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
  // A solid colour is written, not blended: the same pixels, many times faster.
  const bool opaque = toByte(c.a) == 255;
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const bool drawn = SDL_RenderFillRect(renderer_, &to) == 0;
  // Blending is the mode the rest of the drawing expects, so it is put back even if the fill
  // failed.
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return drawn;
}

bool SdlRenderer::drawsDirect() const { return drawInto_.pixels != nullptr; }

// Without a target the result has null pixels, which is what makes drawsDirect() false.
PixelPicture SdlRenderer::framePixels() const {
  if (!target_) return {};
  return {static_cast<uint32_t*>(target_->pixels), target_->pitch / 4, target_->w, target_->h};
}

// The corner is rounded, and the size is rounded up so that a partly covered last pixel is kept.
// The 0.01 absorbs float error: 150.004 still gives 150, while 150.3 gives 151. beginPicture() and
// showPicture() both use it, so they agree on the place.
SDL_Rect SdlRenderer::pictureRect(const KeptPicture& picture) const {
  const Vec2 origin = box_.toOutput(Vec2{picture.area.x, picture.area.y});
  return {static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)),
          static_cast<int>(std::ceil(picture.area.w * box_.scale - 0.01f)), static_cast<int>(std::ceil(picture.area.h * box_.scale - 0.01f))};
}

// False means the kept picture still matches in version, size and opacity, and nothing needs
// painting. True means the caller's drawing now goes into the picture until endPicture(). The
// flush comes first because the waiting batch belongs to what was drawn into before.
bool SdlRenderer::beginPicture(const KeptPicture& picture) {
  flush();
  const SDL_Rect r = pictureRect(picture);
  if (memoryPictures_) {
    if (memoryPictures_->holds(picture.key, picture.version, r.w, r.h, picture.opaque)) return false;
    drawInto_ = memoryPictures_->beginPainting(picture.key, picture.version, r.w, r.h, picture.opaque, argbOf(picture.clear));
    painted_ = picture.key;
    pictureOrigin_ = box_.toOutput(Vec2{picture.area.x, picture.area.y});
    return true;
  }
  if (pictures_->holds(picture.key, picture.version, r.w, r.h, picture.opaque)) return false;
  if (!pictures_->beginPainting(picture.key, picture.version, r.w, r.h, picture.opaque, picture.clear)) {
    // Painted straight onto the screen, as if nothing were kept.
    paintingDirect_ = true;
    applyClip(picture.area);
    // Drawn at once and not batched, so it lies under whatever the caller paints next. A picture
    // that is not opaque gets no background here.
    if (picture.opaque) fillQuad({.screen = Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)},
                                  .color = picture.clear.withAlpha(1)});
    return true;
  }
  // Drawn where it lies in the picture: the corner's fraction of a pixel stays in the picture, so
  // a picture painted once fits wherever the camera later puts it.
  pictureOrigin_ = box_.toOutput(Vec2{picture.area.x, picture.area.y});
  return true;
}

// The flush has to come while the origin and target are still the picture's, or its last batch
// would land on the frame. Afterwards the state returns to the frame, whichever way the picture
// was painted.
void SdlRenderer::endPicture() {
  flush();
  if (pictures_ && !paintingDirect_) pictures_->endPainting();
  if (memoryPictures_ && painted_) memoryPictures_->endPainting(*painted_);
  painted_.reset();
  paintingDirect_ = false;
  pictureOrigin_ = {};
  drawInto_ = framePixels();
}

// What was batched earlier is drawn first, so the picture lies over it. If no pixels are held
// under the key, nothing is drawn.
void SdlRenderer::showPicture(const KeptPicture& picture) {
  flush();
  const SDL_Rect r = pictureRect(picture);
  if (!memoryPictures_) return pictures_->show(picture.key, r.x, r.y);
  const PixelImage image = memoryPictures_->image(picture.key);
  if (!image.pixels) return;
  SDL_RenderFlush(renderer_);
  copyImage(drawInto_, clip_, image, r.x, r.y);
}

// Only SDL's queue is flushed here; triangles still in batch_ appear once flush() has run, as
// onEndFrame() makes it do. An error in creating the folder is not reported by itself but shows up
// as a failed write.
bool SdlRenderer::saveScreenshot(const std::filesystem::path& file) {
  if (!target_) {
    log::error("render: screenshots are taken from the offscreen renderer");
    return false;
  }
  SDL_RenderFlush(renderer_);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(target_, file.string().c_str()) != 0) {
    log::error("render: cannot write screenshot ", file.string(), ": ", IMG_GetError());
    return false;
  }
  return true;
}

// The surface stays the renderer's own and later frames draw over it. Null where drawing does not
// go into memory.
const SDL_Surface* SdlRenderer::framePicture() const {
  if (target_) SDL_RenderFlush(renderer_);
  return target_;
}

// Outside the picture, or without one in memory, the answer is the clear colour. Otherwise the
// pixel is taken apart by byte: 0xFF204060 gives red 0x20, green 0x40, blue 0x60 and alpha 0xFF.
Color SdlRenderer::pixelAt(int x, int y) const {
  if (!target_ || x < 0 || y < 0 || x >= target_->w || y >= target_->h) return Color::clear();
  SDL_RenderFlush(renderer_);
  const auto* row = static_cast<const uint8_t*>(target_->pixels) + static_cast<ptrdiff_t>(y) * target_->pitch;
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return Color::fromBytes((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, (p >> 24) & 0xFF);
}

}  // namespace engine
