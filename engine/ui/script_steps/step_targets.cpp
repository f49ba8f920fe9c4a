/*
 * Turns a path into an active object and that object into a point a finger can press; both lookups
 * report their own failure through ctx, so a caller only has to return.
 */
#include "engine/ui/script_steps/step_targets.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine::ui {

GameObject* activeObject(script::Context& ctx, const std::string& path) {
  GameObject* go = Scene::current().findPath(path);
  if (!go) ctx.fail("no object at '" + path + "'");
  else if (!go->activeInHierarchy()) ctx.fail("'" + path + "' is not active");
  return go && go->activeInHierarchy() ? go : nullptr;
}

bool centreOf(script::Context& ctx, GameObject* go, Vec2& out) {
  // Layout runs before the rectangle is read, or the centre could come from stale positions.
  updateLayout();
  RectTransform* rt = rectOf(go);
  if (!rt) {
    ctx.fail("'" + go->path() + "' has no rectangle to tap");
    return false;
  }
  out = uiToScreen(rt->worldCenter());
  if (out.x < 0 || out.y < 0 || out.x > kScreenSize.x || out.y > kScreenSize.y) {
    ctx.fail("'" + go->path() + "' lies off the screen");
    return false;
  }
  return true;
}

}  // namespace engine::ui
