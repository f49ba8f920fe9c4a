/*
 * Builds the overlay from its prefab and looks its controller up by the GuideOverlay interface, so
 * no concrete class is named here.
 */
#include "framework/ui/guide_overlay.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"

namespace {
constexpr const char* kTeachPanel = "Prefabs/teachPanel";
}

GuideOverlay* GuideOverlay::openUnder(engine::GameObject* canvas) {
  if (!canvas) return nullptr;
  engine::GameObject* panel = engine::instantiate(kTeachPanel, canvas);
  auto* guide = panel ? panel->getComponent<GuideOverlay>() : nullptr;
  // guide is null in both failures, so one test covers them; only a panel that was really made
  // needs destroying.
  if (!guide) {
    engine::log::error("the pointer overlay \"", kTeachPanel, "\" is missing or has no controller");
    if (panel) engine::destroy(panel);
    return nullptr;
  }
  panel->transform().setLocalPosition({0, 0});
  panel->transform().setLocalScale({1, 1});
  return guide;
}
