/*
 * Keeps the list of enabled cameras and converts points between world units, screen pixels, 0..1
 * view coordinates and renderer pixels. The conversions rest on pixelsPerUnit() and the object's
 * position, which maps to the middle of the screen. onEnable() and onDisable() keep the list in
 * order of enabling, and main() picks from it.
 */
#include "engine/world/camera.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/world/world_renderer.hpp"

namespace engine {

std::vector<Camera*>& Camera::enabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

Camera* Camera::main() {
  const auto& cameras = enabledCameras();
  for (Camera* c : cameras)
    if (c->gameObject()->compareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

float Camera::pixelsPerUnit() const {
  // A size of zero or less gives 1, so screenToWorldPoint() does not divide by zero.
  return orthographicSize > 0 ? kScreenSize.y / (2 * orthographicSize) : 1;
}

Rect Camera::viewRectAt(Vec2 p) const {
  const Vec2 size = viewSize();
  return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

Vec2 Camera::worldToScreenPoint(Vec2 world) const {
  return (world - transform().position()) * pixelsPerUnit() + kScreenSize / 2;
}

Vec2 Camera::screenToWorldPoint(Vec2 screen) const {
  return transform().position() + (screen - kScreenSize / 2) / pixelsPerUnit();
}

Vec2 Camera::worldToViewportPoint(Vec2 world) const {
  const Vec2 s = worldToScreenPoint(world);
  return {s.x / kScreenSize.x, s.y / kScreenSize.y};
}

Vec2 Camera::viewportToWorldPoint(Vec2 viewport) const {
  return screenToWorldPoint({viewport.x * kScreenSize.x, viewport.y * kScreenSize.y});
}

Affine Camera::worldToRenderer() const {
  const float ppu = pixelsPerUnit();
  const Vec2 c = transform().position();
  // The y scale is negative because the renderer counts downwards. With 100 pixels per unit and
  // the camera at (1, 2) the offsets are 380 and 470, so the world point (1, 2) lands on (480,
  // 270), the middle.
  return Affine{ppu, 0, 0, -ppu, kScreenSize.x / 2 - c.x * ppu, kScreenSize.y / 2 + c.y * ppu};
}

Vec2 Camera::clampIntoBounds(Vec2 p, Rect bounds) const {
  const Vec2 half = viewSize() / 2;
  const float minX = bounds.x, maxX = bounds.x + bounds.w, minY = bounds.y, maxY = bounds.y + bounds.h;
  Vec2 out = p;
  // With a view 9.6 wide and bounds from 0 to 20, x = 3 is pushed to 4.8 and x = 18 is pulled back
  // to 15.2.
  if (out.x - half.x < minX) out.x = minX + half.x;
  if (out.y - half.y < minY) out.y = minY + half.y;
  // Measured after the push, so a view wider than the bounds ends on their right edge.
  if (out.x + half.x > maxX) out.x = maxX - half.x;
  if (out.y + half.y > maxY) out.y = maxY - half.y;
  return out;
}

void Camera::onEnable() {
  enabledCameras().push_back(this);
  // The world is drawn as soon as there is something to look at it with.
  if (Application* app = Application::currentOrNull()) app->service<WorldRenderer>();
}

void Camera::onDisable() { std::erase(enabledCameras(), this); }

void Camera::reflect(Fields<Camera>& f) {
  f.add("orthographicSize", &Camera::orthographicSize).add("backgroundColor", &Camera::backgroundColor);
}

ENGINE_COMPONENT(Camera)

}  // namespace engine
