/*
 * Supplies the defaults shared by graphics and converts a rectangle into the frame they draw in.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return rectOf(gameObject()); }

bool Graphic::raycastLocationValid(Vec2) const { return true; }

QuadFrame screenFrameOf(const RectTransform& rt) {
  Rect r = rt.rect();
  Affine m = rt.transform().localToWorld();
  QuadFrame frame;
  // The origin is the top-left corner, at r.y + r.h because UI y points up. The directions carry
  // rotation and scale, so the size stays in local units.
  frame.origin = uiToScreen(m.apply({r.x, r.y + r.h}));
  frame.right = uiVectorToScreen(m.applyVector({1, 0}));
  frame.down = uiVectorToScreen(m.applyVector({0, -1}));
  frame.size = {r.w, r.h};
  return frame;
}

void Graphic::reflect(Fields<Graphic>& f) {
  f.add("color", &Graphic::color_).add("raycastTarget", &Graphic::raycastTarget_);
}

}  // namespace engine::ui
