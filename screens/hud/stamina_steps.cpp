// Script steps of the stamina and the walk/run toggle, to set up and check a run as play leaves it:
//
//   stamina AMOUNT               the game controller's stamina (0 to 100) as it is now
//   expect-walk-run walk|run     the toggle's picture, and the mode the player character keeps
//                                for its next move (a run that ran out of stamina walks on)
//   expect-toasts COUNT TEXT     how many toasts of that text are on the HUD now
#include <algorithm>
#include <cstdio>
#include <string>

#include "combat/player/move_control.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/text.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

namespace {

using engine::script::Context;

GameControl* controller(Context& ctx) {
  GameControl* control = GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr;
  if (!control || !control->m_gameView) ctx.fail("play runs without a HUD");
  return control && control->m_gameView ? control : nullptr;
}

void stamina(Context& ctx) {
  float amount = -1;
  if (std::sscanf(ctx.argument().c_str(), "%f", &amount) != 1 || amount < 0 || amount > 100)
    return ctx.fail("usage: stamina AMOUNT (0 to 100)");
  if (GameControl* control = controller(ctx)) control->m_naili = amount;
}

void expectWalkRun(Context& ctx) {
  const std::string& mode = ctx.argument();
  if (mode != "walk" && mode != "run") return ctx.fail("usage: expect-walk-run walk|run");
  GameControl* control = controller(ctx);
  if (!control) return;
  const bool run = mode == "run";
  if (control->m_gameView->isCurrentMoveFlagISRun() != run)
    return ctx.fail(std::string("the walk/run toggle shows ") + (run ? "walk" : "run"));
  PlayerLogic* player = control->m_playerControl.get();
  if (!player || !player->m_moveLogic) return ctx.fail("play runs without a player character");
  if (player->m_moveLogic->isRuning() != run)
    ctx.fail(std::string("the player ") + (run ? "walks" : "runs") + " on its next move");
}

void expectToasts(Context& ctx) {
  int count = -1, used = 0;
  if (std::sscanf(ctx.argument().c_str(), "%d %n", &count, &used) != 1 || count < 0)
    return ctx.fail("usage: expect-toasts COUNT TEXT");
  const std::string text = ctx.argument().substr(static_cast<size_t>(used));
  GameControl* control = controller(ctx);
  engine::GameObject* canvas = control ? control->m_gameView->gameObject()->find("Canvas") : nullptr;
  if (!canvas) return ctx.fail("the HUD has no canvas");
  int shown = 0;
  for (size_t i = 0; i < canvas->childCount(); ++i) {
    engine::GameObject* c = canvas->child(i);
    auto* label = c->getComponent<engine::ui::Text>();
    shown += c->name() == "toastText" && !c->isDestroyQueued() && label && label->text() == text ? 1 : 0;
  }
  if (shown != count) ctx.fail(std::to_string(shown) + " toasts say '" + text + "'");
}

}  // namespace

ENGINE_SCRIPT_STEP("stamina", "AMOUNT", stamina)
ENGINE_SCRIPT_STEP("expect-walk-run", "walk|run", expectWalkRun)
ENGINE_SCRIPT_STEP("expect-toasts", "COUNT TEXT", expectToasts)
