#include "engine/render/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/log.hpp"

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

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, Vec2 logical)
    : window_(window), renderer_(renderer), target_(target), logical_(logical) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  snapToPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  box_ = letterbox();
}

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const WindowOptions& options) {
  if (!startVideo()) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    log::error("render: cannot open a window: ", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log::error("render: cannot create a renderer: ", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, renderer, nullptr, {960, 540}));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Vec2 logicalSize) {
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
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, renderer, target, logicalSize));
}

SdlRenderer::~SdlRenderer() {
  for (auto& n : natives_) {
    if (n.texture) SDL_DestroyTexture(n.texture);
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
}

uint32_t SdlRenderer::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

Letterbox SdlRenderer::letterbox() const {
  int w = static_cast<int>(logical_.x), h = static_cast<int>(logical_.y);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::fit({static_cast<float>(w), static_cast<float>(h)}, logical_);
}

Vec2 SdlRenderer::windowToLogical(Vec2 p) const {
  Letterbox box = letterbox();
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww > 0 && wh > 0) p = {p.x * box.output.x / ww, p.y * box.output.y / wh};
  }
  return box.toLogical(p);
}

void SdlRenderer::onBeginFrame(Color clear) {
  box_ = letterbox();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect view{static_cast<int>(box_.offset.x), static_cast<int>(box_.offset.y),
                static_cast<int>(std::lround(logical_.x * box_.scale)), static_cast<int>(std::lround(logical_.y * box_.scale))};
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), 255);
  SDL_RenderFillRect(renderer_, &view);
}

void SdlRenderer::onEndFrame() {
  if (window_) SDL_RenderPresent(renderer_);
  else SDL_RenderFlush(renderer_);
}

void SdlRenderer::applyClip(const std::optional<Rect>& r) {
  if (!renderer_) return;
  // Outside a clip, drawing still stays inside the letterboxed picture.
  Rect logical = r.value_or(Rect{0, 0, logical_.x, logical_.y});
  Rect out = box_.toOutput(logical);
  SDL_Rect clip{static_cast<int>(std::lround(out.x)), static_cast<int>(std::lround(out.y)),
                static_cast<int>(std::lround(out.w)), static_cast<int>(std::lround(out.h))};
  if (clip.w <= 0 || clip.h <= 0) clip = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &clip);
}

SDL_Texture* SdlRenderer::nativeTexture(TextureId id) {
  if (id == kNoTexture) return nullptr;
  if (id >= natives_.size()) natives_.resize(textures::endId());
  Native& n = natives_[id];
  const TextureInfo& info = textures::info(id);
  if (n.texture && n.version == info.version) return n.texture;
  SDL_Surface* pixels = textures::surface(id);
  if (!pixels) return nullptr;
  if (n.texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(n.texture, nullptr, nullptr, &w, &h);
    if (w == pixels->w && h == pixels->h) {
      SDL_UpdateTexture(n.texture, nullptr, pixels->pixels, pixels->pitch);
      n.version = info.version;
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
  n.version = info.version;
  return n.texture;
}

void SdlRenderer::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  SDL_Texture* native = nativeTexture(texture);
  if (texture != kNoTexture && !native) return;
  sdlVertices_.resize(vertices.size() * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(sdlVertices_.data());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    Vec2 p = box_.toOutput(v.position);
    if (snapToPixels_) p = {std::round(p.x), std::round(p.y)};
    out[i].position = {p.x, p.y};
    out[i].color = {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)};
    out[i].tex_coord = {v.uv.x, v.uv.y};
  }
  // SDL's software renderer copies an unturned quad as a rectangle only when the diagonal its two
  // triangles share runs from the top-left corner to the bottom-right one; any other goes through
  // its triangle filler, which samples the image a texel short. Quads are turned to share that
  // diagonal, so that every unturned image is sampled alike.
  quadIndices_.assign(indices.begin(), indices.end());
  for (size_t k = 0; k + 6 <= quadIndices_.size(); k += 6) {
    int* q = quadIndices_.data() + k;
    if (q[2] != q[3] || q[5] != q[0]) continue;
    const SDL_FPoint a = out[q[0]].position, b = out[q[1]].position, c = out[q[2]].position, d = out[q[4]].position;
    const bool alongMainDiagonal = (a.x < c.x) == (a.y < c.y);
    const bool unturned = (a.x == b.x || a.y == b.y) && (c.x == d.x || c.y == d.y) && a.x != c.x && a.y != c.y;
    if (!unturned || alongMainDiagonal) continue;
    const int corners[4] = {q[1], q[2], q[4], q[0]};
    q[0] = corners[0];
    q[1] = corners[1];
    q[2] = q[3] = corners[2];
    q[4] = corners[3];
    q[5] = corners[0];
  }
  SDL_RenderGeometry(renderer_, native, out, static_cast<int>(vertices.size()), quadIndices_.data(),
                     static_cast<int>(quadIndices_.size()));
}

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

Color SdlRenderer::pixelAt(int x, int y) const {
  if (!target_ || x < 0 || y < 0 || x >= target_->w || y >= target_->h) return Color::clear();
  SDL_RenderFlush(renderer_);
  const auto* row = static_cast<const uint8_t*>(target_->pixels) + static_cast<ptrdiff_t>(y) * target_->pitch;
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return Color::fromBytes((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, (p >> 24) & 0xFF);
}

}  // namespace engine
