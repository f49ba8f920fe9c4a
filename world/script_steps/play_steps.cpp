// Scenario steps that drive and check play the way a player does: the move stick held at an
// angle, the HUD's controls pressed or held by name, and checks of where the player is, which
// map is current and what the bag and the storehouse hold.
//
//   hold-stick ANGLE SECONDS     the move stick pushed fully towards ANGLE (degrees from +x, y up)
//   press NAME                   tap the HUD control named NAME (its centre)
//   hold NAME SECONDS            press it, keep the finger down for SECONDS, release
//   expect-map NAME              the current map (its state file name up to the first ".")
//   expect-player-near X Y TOL   the player character within TOL world units of (X, Y)
//   expect-count bag|store ID N  that many of item ID in the bag, or in the home storehouse
#include <cmath>
#include <string>
#include <vector>

#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/joystick/joystick.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_space.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

namespace {

using engine::script::Context;

constexpr int kPushFrames = 6;  // frames the finger takes to push the stick over

GameControl* controller(Context& ctx) {
  GameControl* control = GameControl::s_Instance();
  if (!control || control->m_gameState != Game_State_runing) {
    ctx.fail("play is not running");
    return nullptr;
  }
  return control;
}

GameView* hud(Context& ctx) {
  GameControl* control = controller(ctx);
  GameView* view = control ? control->m_gameView.get() : nullptr;
  if (control && !view) ctx.fail("play runs without a HUD");
  return view;
}

// Where a finger lands on an object of the HUD, in input coordinates (y down).
bool screenCentre(Context& ctx, engine::GameObject* object, engine::Vec2& out) {
  engine::ui::updateLayout();
  engine::ui::RectTransform* rect = engine::ui::rectOf(object);
  if (!rect || !object->activeInHierarchy()) {
    ctx.fail("'" + object->name() + "' is not a shown control of the HUD");
    return false;
  }
  out = engine::ui::uiToScreen(rect->worldCenter());
  return true;
}

engine::GameObject* control(Context& ctx, const std::string& name) {
  GameView* view = hud(ctx);
  if (!view) return nullptr;
  engine::GameObject* found = view->gameObject()->findDeep(name);
  if (!found) ctx.fail("the HUD has no control named '" + name + "'");
  return found;
}

void holdStick(Context& ctx) {
  auto v = ctx.numbers(0, 2);
  GameView* view = v.empty() ? nullptr : hud(ctx);
  if (!view) return;
  engine::Joystick* stick = view->m_moveStick.get();
  engine::Vec2 centre;
  if (!stick) return ctx.fail("the HUD has no move stick");
  if (!screenCentre(ctx, stick->gameObject(), centre)) return;
  const float angle = v[0] * engine::kDeg2Rad;
  const engine::Vec2 push = engine::ui::uiVectorToScreen({std::cos(angle) * stick->radius, std::sin(angle) * stick->radius});
  engine::input::pointerDown(0, centre);
  ctx.frames(1);
  for (int i = 1; i <= kPushFrames; ++i) {
    engine::input::pointerMove(0, centre + push * (static_cast<float>(i) / kPushFrames));
    ctx.frames(1);
  }
  ctx.seconds(v[1]);
  engine::input::pointerUp(0, centre + push);
  ctx.frames(1);
}

void pressFor(Context& ctx, const std::string& name, double seconds) {
  engine::GameObject* target = control(ctx, name);
  engine::Vec2 at;
  if (!target || !screenCentre(ctx, target, at)) return;
  engine::input::pointerDown(0, at);
  ctx.frames(1);
  if (seconds > 0) ctx.seconds(seconds);
  engine::input::pointerUp(0, at);
  ctx.frames(1);
}

void hold(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: hold NAME SECONDS");
  auto v = ctx.numbers(1, 1);
  if (!v.empty()) pressFor(ctx, words[0], v[0]);
}

void expectMap(Context& ctx) {
  GameControl* control = controller(ctx);
  if (control && control->m_curMap != ctx.argument())
    ctx.fail("the current map is '" + control->m_curMap + "', not '" + ctx.argument() + "'");
}

void expectPlayerNear(Context& ctx) {
  auto v = ctx.numbers(0, 3);
  GameControl* control = v.empty() ? nullptr : controller(ctx);
  if (!control) return;
  if (!control->m_playerControl) return ctx.fail("play runs without a player character");
  const engine::Vec2 at = control->m_playerControl->transform().position();
  if (engine::distance(at, {v[0], v[1]}) > v[2])
    ctx.fail("the player is at " + std::to_string(at.x) + ", " + std::to_string(at.y));
}

void expectCount(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 3 || (words[0] != "bag" && words[0] != "store"))
    return ctx.fail("usage: expect-count bag|store ID COUNT");
  auto v = ctx.numbers(1, 2);
  if (v.empty()) return;
  const int id = static_cast<int>(v[0]);
  const int held = words[0] == "bag" ? PlayerData::m_bagData.numOfMaterial(id)
                                     : playerMaterialManager::getMaterialNumByMaterialDataIdx(id);
  if (held != static_cast<int>(v[1]))
    ctx.fail("the " + words[0] + " holds " + std::to_string(held) + " of item " + words[1]);
}

}  // namespace

ENGINE_SCRIPT_STEP("hold-stick", "ANGLE SECONDS", holdStick)
ENGINE_SCRIPT_STEP("press", "NAME", [](Context& ctx) { pressFor(ctx, ctx.argument(), 0); })
ENGINE_SCRIPT_STEP("hold", "NAME SECONDS", hold)
ENGINE_SCRIPT_STEP("expect-map", "NAME", expectMap)
ENGINE_SCRIPT_STEP("expect-player-near", "X Y TOLERANCE", expectPlayerNear)
ENGINE_SCRIPT_STEP("expect-count", "bag|store ID COUNT", expectCount)
