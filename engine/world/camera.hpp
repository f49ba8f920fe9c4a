#pragma once
// The orthographic camera of the world. It looks at its object's position; orthographicSize is
// half the height of the view in world units (2.7 shows 5.4 units top to bottom, so at the
// 960 x 540 logical screen one unit is 100 pixels). Cameras do not turn.
//
// Screen points are logical pixels with the origin at the bottom-left and y up, as UI code
// measures them (ui_space.hpp); input positions (y down) go through ui::screenToUi first.
//
//   engine::Camera* cam = engine::Camera::main();
//   engine::Vec2 world = cam->screenToWorldPoint(engine::ui::screenToUi(touch.position));
//   cam->transform().setPosition(cam->clampIntoBounds(target, mapBounds));
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Camera : public Component {
 public:
  static constexpr Vec2 kScreenSize{960, 540};

  float orthographicSize = 5;
  Color backgroundColor = Color::black();

  // The enabled camera tagged "MainCamera", else the first enabled one; null when none.
  static Camera* main();

  float aspect() const { return kScreenSize.x / kScreenSize.y; }
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // Width and height of the view in world units.
  Vec2 viewSize() const { return {2 * orthographicSize * aspect(), 2 * orthographicSize}; }
  // The world rectangle in view, with the camera at its position (or at another).
  Rect viewRect() const { return viewRectAt(transform().position()); }
  Rect viewRectAt(Vec2 cameraPosition) const;

  Vec2 worldToScreenPoint(Vec2 world) const;
  Vec2 screenToWorldPoint(Vec2 screen) const;
  // 0..1 across the view, from the bottom-left.
  Vec2 worldToViewportPoint(Vec2 world) const;
  Vec2 viewportToWorldPoint(Vec2 viewport) const;
  // World units to the renderer's pixels (y down), for drawing.
  Affine worldToRenderer() const;

  // The camera position nearest to `position` whose view stays inside bounds: pushed right or
  // up when the view sticks out on the left or below, then pulled back when it sticks out on the
  // right or above, so a view larger than the bounds ends flush with their right (upper) edge.
  Vec2 clampIntoBounds(Vec2 position, Rect bounds) const;

  static void reflect(Fields<Camera>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  static std::vector<Camera*>& enabledCameras();
};

}  // namespace engine
