#include "screens/hud/bubble_place.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

namespace bubble_place {
namespace {

// Across the speaker, in half widths of the bubble, in the order they are tried.
constexpr float kAlong[] = {1, -1, 0.5f, -0.5f, 0};
constexpr float kSearchStep = 6;  // UI units between the heights tried for a clear place

engine::Rect around(engine::Vec2 centre, engine::Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

float overlapArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// How much of the bubble the HUD covers, and how much lies off the screen.
float covered(const engine::Rect& r, const engine::Rect& screen, const std::vector<engine::Rect>& blocked) {
  float area = r.w * r.h - overlapArea(r, screen);
  for (const engine::Rect& b : blocked) area += overlapArea(r, b);
  return area;
}

// The centre moved the least that puts the whole bubble on the screen (centred when it is wider).
engine::Vec2 intoScreen(engine::Vec2 centre, engine::Vec2 size, const engine::Rect& screen) {
  auto clampAxis = [](float c, float half, float lo, float hi) {
    return hi - lo < 2 * half ? (lo + hi) / 2 : std::clamp(c, lo + half, hi - half);
  };
  return {clampAxis(centre.x, size.x / 2, screen.x, screen.x + screen.w),
          clampAxis(centre.y, size.y / 2, screen.y, screen.y + screen.h)};
}

struct Candidates {
  engine::Vec2 speaker, size;
  float gap;

  Placement at(bool below, float along) const {
    const float dy = size.y / 2 + gap;
    return {below, along, speaker + engine::Vec2{along * size.x / 2, below ? -dy : dy}};
  }
  // The places beside the speaker, the current one first.
  std::vector<Placement> beside(const Placement& current) const {
    std::vector<Placement> out{at(current.below, current.along)};
    for (bool below : {false, true})
      for (float along : kAlong)
        if (below != current.below || along != current.along) out.push_back(at(below, along));
    return out;
  }
};

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Widens box to everything a node and its shown children draw; any tells whether they drew.
void addDrawn(engine::GameObject* node, engine::Rect& box, bool& any) {
  if (!node->activeSelf() || !node->getComponent<engine::ui::RectTransform>()) return;
  if (node->getComponent<engine::ui::Graphic>()) {
    box = any ? unite(box, screenRectOf(node)) : screenRectOf(node);
    any = true;
  }
  for (size_t i = 0; i < node->childCount(); ++i) addDrawn(node->child(i), box, any);
}

}  // namespace

Placement choose(engine::Vec2 speaker, engine::Vec2 size, float gap, const engine::Rect& screen,
                 const std::vector<engine::Rect>& blocked, const Placement& current) {
  const Candidates c{speaker, size, gap};
  const std::vector<Placement> beside = c.beside(current);
  for (const Placement& p : beside)
    if (covered(around(p.centre, size), screen, blocked) <= 0) return p;

  // The clear place nearest to the speaker, straight above or below one of the places beside it.
  Placement nearest;
  float best = std::numeric_limits<float>::max();
  for (float along : kAlong) {
    const float x = intoScreen(c.at(false, along).centre, size, screen).x;
    for (float y = screen.y + size.y / 2; y <= screen.y + screen.h - size.y / 2; y += kSearchStep) {
      if (covered(around({x, y}, size), screen, blocked) > 0) continue;
      const float d = engine::distance({x, y}, speaker);
      if (d < best) {
        best = d;
        nearest = {y < speaker.y, along, {x, y}};
      }
    }
  }
  if (best < std::numeric_limits<float>::max()) return nearest;

  // Nowhere clear: on the screen, where the HUD covers the least of it.
  Placement least = beside.front();
  float area = std::numeric_limits<float>::max();
  for (Placement p : beside) {
    p.centre = intoScreen(p.centre, size, screen);
    const float a = covered(around(p.centre, size), screen, blocked);
    if (a < area) {
      area = a;
      least = p;
    }
  }
  return least;
}

engine::Rect screenRectOf(engine::GameObject* node) {
  engine::Vec2 c[4];
  node->getComponent<engine::ui::RectTransform>()->worldCorners(c);
  engine::Vec2 lo = c[0], hi = c[0];
  for (const engine::Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

const std::vector<engine::Rect>& hudRects() {
  static std::vector<engine::Rect> rects;
  static int64_t gatheredIn = -1;
  if (gatheredIn == engine::Time::frameCount()) return rects;
  gatheredIn = engine::Time::frameCount();
  rects.clear();
  GameControl* control = GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr;
  GameView* hud = control ? control->m_gameView.get() : nullptr;
  if (!hud || !hud->isUIShow() || !hud->m_Canvas) return rects;
  engine::GameObject* canvas = hud->m_Canvas->gameObject();
  const engine::Rect whole = screenRectOf(canvas);
  for (size_t i = 0; i < canvas->childCount(); ++i) {
    engine::Rect box;
    bool any = false;
    addDrawn(canvas->child(i), box, any);
    // A layer over the whole screen (a mask, the hurt flash) is no control to keep clear of.
    if (any && !(box.w >= whole.w && box.h >= whole.h)) rects.push_back(box);
  }
  return rects;
}

}  // namespace bubble_place
