/*
 * Turns pinches, or the wheel while there are not exactly two touches, into steps of the node's
 * scale. The update compares the finger distance with m_lastDis and hands the change to
 * applyDelta, which takes or refuses it.
 */
#include "screens/hud/world_map/finger_scale_change.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_space.hpp"

namespace {

constexpr float kMinScale = 1, kMaxScale = 2;

bool inside(float s) { return s > kMinScale && s < kMaxScale; }

}  // namespace

void FingerScaleChange::update() {
  const auto& touches = engine::input::touches();
  if (touches.size() != 2) {
    // A pinch ends when its fingers lift: the next one starts from its own first distance.
    m_lastDis = 0;
    const float wheel = engine::input::scrollDelta();
    const bool pinchStandIn = engine::input::getKey(engine::Key::LeftCtrl) || engine::input::getKey(engine::Key::RightCtrl);
    if (wheel != 0 && !pinchStandIn && pointerOver()) applyDelta(wheel * kWheelStepPixels / kPixelsPerScale);
    return;
  }
  if (touches[0].phase != engine::TouchPhase::Moved && touches[1].phase != engine::TouchPhase::Moved) return;
  const float d = engine::length(touches[0].position - touches[1].position);
  // With no earlier distance the first move only sets the baseline; otherwise 120 to 145 pixels
  // adds 0.25.
  if (m_lastDis > 0) applyDelta((d - m_lastDis) / kPixelsPerScale);
  m_lastDis = d;
}

void FingerScaleChange::applyDelta(float delta) {
  const engine::Vec2 scale = transform().localScale();
  const engine::Vec2 next{scale.x + delta, scale.y + delta};
  // From 1.95 a wheel step of 0.1 would give 2.05, so the scale stays at 1.95.
  if (inside(next.x) && inside(next.y)) transform().setLocalScale(next);
}

bool FingerScaleChange::pointerOver() const {
  const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return false;
  const engine::GameObject* hit = events->raycast(engine::ui::screenToUi(engine::input::pointerPosition()));
  // Walking up the parents lets a hit on a descendant count as this node.
  for (; hit; hit = hit->parent())
    if (hit == gameObject()) return true;
  return false;
}

ENGINE_COMPONENT(FingerScaleChange)
