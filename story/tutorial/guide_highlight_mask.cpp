/*
 * Turns the clip frame's rectangle into a hole, used both for hit testing and for drawing.
 * holeRect is worked out afresh on each call and nothing is cached, so touches and picture follow
 * the same frame. The two differ without a clip frame: drawing then covers the whole mask, while
 * touches pass through unless disTouch is set.
 */
#include "story/tutorial/guide_highlight_mask.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_space.hpp"

namespace vornUI {

bool GuideHighlightMask::holeRect(engine::Rect& out) const {
  if (!mrectclip) return false;
  engine::Vec2 c[4];
  mrectclip->worldCorners(c);
  // Taking minima and maxima makes the result independent of corner order; a rotated frame yields
  // its upright bounding box.
  const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

bool GuideHighlightMask::raycastLocationValid(engine::Vec2 uiPoint) const {
  if (disTouch) return true;
  engine::Rect hole;
  if (!holeRect(hole)) return false;
  // The comparisons are strict, so a touch exactly on the hole's edge is still caught, and a hole
  // of zero size lets nothing through.
  const bool inside = uiPoint.x > hole.x && uiPoint.x < hole.x + hole.w && uiPoint.y > hole.y && uiPoint.y < hole.y + hole.h;
  return !inside;
}

void GuideHighlightMask::draw(engine::Renderer& renderer, const engine::QuadFrame& frame, float groupAlpha) {
  const engine::Color c = drawColor(groupAlpha);
  if (c.a <= 0) return;
  engine::Rect hole;
  if (!holeRect(hole)) {
    renderer.drawRect(frame, c);
    return;
  }
  // Renderer space (y down): the mask's box and the hole, the hole cut to the mask.
  const engine::Rect m = frame.bounds();
  // UI space has y up, so the hole's top edge is y + h; width and height are then reused unscaled
  // on the screen side.
  const engine::Vec2 top = engine::ui::uiToScreen({hole.x, hole.y + hole.h});
  // Clamping keeps band sizes from going negative when the hole lies partly or wholly off the
  // mask. For a 100 by 100 mask at the origin and a 20 by 10 hole at (40, 30), the bands are
  // 100x30, 100x60, 40x10 and 40x10. They never overlap, so a translucent colour is not laid on
  // twice.
  const float hx0 = std::clamp(top.x, m.x, m.x + m.w), hx1 = std::clamp(top.x + hole.w, m.x, m.x + m.w);
  const float hy0 = std::clamp(top.y, m.y, m.y + m.h), hy1 = std::clamp(top.y + hole.h, m.y, m.y + m.h);
  // The band above, the band below, then left and right of the hole between them.
  const engine::Rect bands[] = {{m.x, m.y, m.w, hy0 - m.y},
                                {m.x, hy1, m.w, m.y + m.h - hy1},
                                {m.x, hy0, hx0 - m.x, hy1 - hy0},
                                {hx1, hy0, m.x + m.w - hx1, hy1 - hy0}};
  for (const engine::Rect& b : bands)
    if (b.w > 0 && b.h > 0) renderer.drawRect(engine::QuadFrame::fromRect(b), c);
}

void GuideHighlightMask::reflect(engine::Fields<GuideHighlightMask>& f) {
  f.inherit<engine::ui::Image>().add("mrectclip", &GuideHighlightMask::mrectclip);
}

}  // namespace vornUI

ENGINE_COMPONENT_NAMED(vornUI::GuideHighlightMask, "GuideHighlightMask")
