// Scenario steps of the night: open the darkness on a map looked at alone, light its points,
// check the darkness and its light holes (the hour is set with the HUD's "set-clock").
#include <cstdio>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/light_manager.hpp"
#include "world/light/light_point_2d.hpp"

namespace {

using engine::script::Context;

DarkEffect* pass(Context& ctx) {
  DarkEffect* dark = LightManager::pass();
  if (!dark) ctx.fail("the scene has no darkness");
  return dark;
}

// "expect-darkness 190 5": the darkness's strength out of 255, give or take.
void expectDarkness(Context& ctx) {
  const auto words = ctx.words();
  if (words.empty() || words.size() > 2) return ctx.fail("usage: expect-darkness ALPHA [TOLERANCE]");
  DarkEffect* dark = pass(ctx);
  if (!dark) return;
  float want = 0, tolerance = 1;
  if (std::sscanf(words[0].c_str(), "%f", &want) != 1 || (words.size() == 2 && std::sscanf(words[1].c_str(), "%f", &tolerance) != 1))
    return ctx.fail("usage: expect-darkness ALPHA [TOLERANCE]");
  const float have = dark->_darkColor.a * 255;
  if (have < want - tolerance || have > want + tolerance) ctx.fail("the darkness is " + std::to_string(have) + " of 255");
}

void expectLightHoles(Context& ctx) {
  DarkEffect* dark = pass(ctx);
  if (!dark) return;
  const int want = static_cast<int>(ctx.number());
  dark->pruneLightItems();
  if (static_cast<int>(dark->_items.size()) != want) ctx.fail("there are " + std::to_string(dark->_items.size()) + " light holes");
}

// "night-view": the darkness opened as play opens it on a field map, at the strength the hour
// gives, for a look at a map loaded on its own.
void nightView(Context& ctx) {
  LightManager::init();
  LightManager::resumeDarkEft();
  LightManager::setDarkEftByTime();
  if (!pass(ctx)) return;
  ctx.frames(1);
}

// "light-up torch_1": the light point's hole, as the game controller adds it when the player
// comes near (for a map looked at without a player).
void lightUp(Context& ctx) {
  engine::GameObject* o = engine::Scene::current().find(ctx.argument());
  LightPoint2D* point = o ? o->getComponent<LightPoint2D>() : nullptr;
  if (!point) return ctx.fail("no light point '" + ctx.argument() + "'");
  LightManager::addLightPoing(o, point->lightRadius());
}

}  // namespace

ENGINE_SCRIPT_STEP("night-view", "", nightView)
ENGINE_SCRIPT_STEP("light-up", "NamePath", lightUp)
ENGINE_SCRIPT_STEP("expect-darkness", "ALPHA [TOLERANCE]", expectDarkness)
ENGINE_SCRIPT_STEP("expect-light-holes", "COUNT", expectLightHoles)
