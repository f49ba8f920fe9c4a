/*
 * Draws darkness with light holes over the whole screen. draw() gets the one mask texture shared
 * by all overlays, turns the holes into screen positions through the main camera and rebuilds the
 * mask only if holes, colour or soft edge differ from those it was last built with. Without a main
 * camera there are no holes, so the darkness is unbroken.
 */
#include "engine/world/darkness_overlay.hpp"

#include <SDL.h>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/world/camera.hpp"

namespace engine {
namespace {

// The mask has half the screen's size each way: 960 x 540 gives 480 x 270, and a hole of radius
// 100 has a radius of 50 mask pixels.
constexpr int kMaskDivisor = 2;

// One picture serves every darkness: it is rebuilt before each draw that needs other contents.
struct SharedMask {
  TextureId texture = kNoTexture;
  bool failed = false;
  std::vector<LightHole> holes;
  Color color = Color::clear();
  float softEdge = -1;

  TextureId get(Vec2 screen) {
    // Made once, at the size of the first call. A failure is remembered, so it is logged once and
    // not tried again at each draw.
    if (texture != kNoTexture || failed) return texture;
    const int w = static_cast<int>(screen.x) / kMaskDivisor, h = static_cast<int>(screen.y) / kMaskDivisor;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
      failed = true;
      log::error("darkness: cannot make its picture: ", SDL_GetError());
      return kNoTexture;
    }
    texture = textures::createGenerated("darkness mask", s);
    return texture;
  }

  bool same(const std::vector<LightHole>& h, Color c, float soft) const {
    if (c != color || soft != softEdge || h.size() != holes.size()) return false;
    for (size_t i = 0; i < h.size(); ++i)
      if (h[i].center != holes[i].center || h[i].radius != holes[i].radius) return false;
    return true;
  }

  void rebuild(const std::vector<LightHole>& h, Color c, float soft) {
    if (same(h, c, soft)) return;
    SDL_Surface* s = textures::surface(texture);
    if (!s) return;
    // SDL gives the pitch in bytes; the mask wants it in pixels of 4 bytes.
    buildDarknessMask({static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, kMaskDivisor}, c, soft, h);
    textures::markChanged(texture);
    holes = h;
    color = c;
    softEdge = soft;
  }
};

SharedMask& sharedMask() {
  static SharedMask mask;
  return mask;
}

}  // namespace

std::vector<LightHole> DarknessOverlay::screenHoles() const {
  std::vector<LightHole> out;
  const Camera* camera = Camera::main();
  if (!camera) return out;
  for (const Hole& h : holes) {
    Vec2 world = h.world;
    if (h.target.id()) {
      const GameObject* t = h.target.get();
      // A hole whose target is gone is left out and does not fall back to its world position.
      if (!t) continue;
      world = t->transform().position();
    }
    const Vec2 s = camera->worldToScreenPoint(world);
    // The mask counts y from the top, so 100 from the bottom becomes 440. The radius is already in
    // screen pixels and does not change with the camera's size.
    out.push_back({{s.x, Camera::kScreenSize.y - s.y}, h.radius});
  }
  return out;
}

void DarknessOverlay::draw(Renderer& renderer) {
  if (color.a <= 0) return;
  SharedMask& mask = sharedMask();
  const Vec2 screen = renderer.logicalSize();
  const TextureId texture = mask.get(screen);
  if (texture == kNoTexture) return;
  // The null renderer shows nothing: the picture need not be made for it.
  if (!dynamic_cast<NullRenderer*>(&renderer)) mask.rebuild(screenHoles(), color, softEdge);
  renderer.drawImage(texture, QuadFrame::fromRect({0, 0, screen.x, screen.y}), Color::white());
}

void DarknessOverlay::reflect(Fields<DarknessOverlay>& f) {
  f.inherit<ScreenOverlay>().add("color", &DarknessOverlay::color).add("softEdge", &DarknessOverlay::softEdge);
}

ENGINE_COMPONENT(DarknessOverlay)

}  // namespace engine
