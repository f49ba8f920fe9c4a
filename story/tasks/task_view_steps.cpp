// Script steps over the task screen's effect on the HUD:
//
//   expect-task-focus ID   the tracked side task is ID, and the HUD's side line shows its goal
#include <string>

#include "engine/script/script.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"

namespace {

void expectTaskFocus(engine::script::Context& ctx) {
  const auto id = ctx.numbers(0, 1);
  if (id.empty()) return;
  const int task = static_cast<int>(id[0]);
  if (PlayerData::m_curFocusNormalTaskIdx != task)
    return ctx.fail("the tracked side task is " + std::to_string(PlayerData::m_curFocusNormalTaskIdx) + ", not " +
                    std::to_string(task));
  GameView* hud = world_links::hud();
  engine::ui::Text* side = hud ? hud->m_childTaskText.get() : nullptr;
  if (!side) return ctx.fail("no HUD with a side task line");
  const std::string goal = vorn::Common::GameData::getMsgByTaskStr(task, "m_targetDescrib") + "\n";
  if (side->text() != goal) ctx.fail("the HUD's side line shows '" + side->text() + "', not the goal of task " + std::to_string(task));
}

}  // namespace

ENGINE_SCRIPT_STEP("expect-task-focus", "ID", expectTaskFocus)
