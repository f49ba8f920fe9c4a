/*
 * Draws the rest of an agent's path as a chain of thin rectangles in screen space. It works out
 * afresh at each draw which stretch the walker is on, then joins the walker's position to the
 * corners that follow.
 */
#include "engine/world_script/nav_path_gizmo.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/world/world_renderer.hpp"

namespace engine {

void NavPathGizmo::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  const NavAgent* agent = gameObject()->getComponent<NavAgent>();
  if (!agent || !agent->hasPath()) return;
  const Vec2 at = transform().position();
  const auto& corners = agent->corners();
  // The walker is on the stretch nearest to it; the way ahead starts at that stretch's end.
  size_t first = corners.size();
  float nearest = 1e30f;
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vec2 a = corners[i - 1], ab = corners[i] - a;
    // Clamping keeps the nearest point on the stretch itself; two equal corners give a zero
    // length, which must not be divided by.
    const float t = lengthSquared(ab) > 0 ? std::clamp(dot(at - a, ab) / lengthSquared(ab), 0.0f, 1.0f) : 0;
    const float d = distance(at, a + ab * t);
    if (d < nearest) {
      nearest = d;
      first = i;
    }
  }
  Vec2 from = worldToScreen.apply(at);
  // With fewer than two corners, first is still corners.size() and nothing is drawn.
  for (size_t i = first; i < corners.size(); ++i) {
    const Vec2 to = worldToScreen.apply(corners[i]);
    const Vec2 along = to - from;
    const float len = length(along);
    // Pieces of half a pixel or less are skipped, which also avoids dividing by a zero length.
    if (len > 0.5f) {
      const Vec2 dir = along / len;
      const Vec2 side{-dir.y * width / 2, dir.x * width / 2};
      renderer.drawRect({from - side, dir, side / (width / 2), {len, width}}, color);
    }
    from = to;
  }
}

void NavPathGizmo::onEnable() {
  WorldDrawList::join(*this);
}

void NavPathGizmo::onDisable() {
  WorldDrawList::leave(*this);
}

ENGINE_COMPONENT(NavPathGizmo)

}  // namespace engine
