// Script steps over the story, for scenarios that check a dialogue or a cut-scene:
//
//   show-cinema ID             open dialogue cinema ID (through the game controller when one runs)
//   expect-cinema ID           the cinema being shown is ID (-1: none)
//   reputation GOOD BAD        set the player's good and bad reputation
//   expect-reputation GOOD BAD
//   story-language en|zh       read the texts, the cinemas and the item names of that language again
//   expect-cut-scenes N        N action cut-scenes are running
//   expect-task ID main|side|done|open   the task is the main task, an active side task, complete, or none of these
//   expect-animation NamePath NAME       the object's skeleton plays NAME on its first track
#include <algorithm>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/cinema/cinema_view.hpp"
#include "world/control/game_control.hpp"

namespace {

using engine::script::Context;
using vorn::Common::GameData;
using vorn::Common::GameLoader;

bool integers(Context& ctx, size_t count, std::vector<int>& out) {
  for (const std::string& word : ctx.words()) {
    try {
      size_t used = 0;
      out.push_back(std::stoi(word, &used));
      if (used != word.size()) throw std::invalid_argument(word);
    } catch (const std::exception&) {
      ctx.fail("'" + word + "' is not a whole number");
      return false;
    }
  }
  if (out.size() != count) ctx.fail("expected " + std::to_string(count) + " numbers");
  return out.size() == count;
}

void showCinema(Context& ctx) {
  std::vector<int> id;
  if (!integers(ctx, 1, id)) return;
  CinemaView* view = nullptr;
  if (GameControl* control = GameControl::s_Instance()) {
    view = control->showCinema(id[0]);
  } else {
    if (!vorn::UI::UIManager::instance) engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
    view = dynamic_cast<CinemaView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_talkView, nullptr));
    if (view) {
      CinemaView::CinemaIdx(id[0]);
      view->m_viewCinemaIdx = id[0];
    }
  }
  if (!view) return ctx.fail("cinema " + std::to_string(id[0]) + " did not open");
  ctx.frames(2);
}

void expectCinema(Context& ctx) {
  std::vector<int> id;
  if (!integers(ctx, 1, id)) return;
  if (CinemaView::CinemaIdx() != id[0])
    ctx.fail("the cinema shown is " + std::to_string(CinemaView::CinemaIdx()) + ", not " + std::to_string(id[0]));
}

void setReputation(Context& ctx) {
  std::vector<int> r;
  if (!integers(ctx, 2, r)) return;
  PlayerData::setReputation(r[0]);
  PlayerData::setBadReputation(r[1]);
}

void expectReputation(Context& ctx) {
  std::vector<int> r;
  if (!integers(ctx, 2, r)) return;
  if (PlayerData::getReputation() != r[0] || PlayerData::getBadReputation() != r[1])
    ctx.fail("the reputation is " + std::to_string(PlayerData::getReputation()) + " good, " +
             std::to_string(PlayerData::getBadReputation()) + " bad");
}

void language(Context& ctx) {
  const std::string& arg = ctx.argument();
  if (arg != "en" && arg != "zh") return ctx.fail("the language is en or zh");
  vorn::Global::m_curLanguage = arg == "zh" ? vorn::res_Location_ch : vorn::res_Location_en;
  GameData::m_msg.clear();
  for (const char* path : {"xmlData/msg", "xmlData/msg2", "xmlData/msgTask"})
    GameLoader::ParserMsg(GameData::m_msg, path, vorn::Global::m_curLanguage);
  GameData::m_cinemaData.clear();
  GameLoader::ParserCinema(GameData::m_cinemaData);
  // The item names the screens show come in the language too.
  GameData::m_materialData.clear();
  GameLoader::ParserMaterials(GameData::m_materialData, arg == "zh" ? "xmlData/materials" : "xmlData/materials_en");
}

void expectCutScenes(Context& ctx) {
  std::vector<int> n;
  if (!integers(ctx, 1, n)) return;
  const int running = static_cast<int>(ActionCinemaManager::getCurrentActiveActionCinema().size());
  if (running != n[0]) ctx.fail(std::to_string(running) + " cut-scenes are running");
}

void expectTask(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: expect-task ID main|side|done|open");
  int id = 0;
  try {
    id = std::stoi(words[0]);
  } catch (const std::exception&) {
    return ctx.fail("'" + words[0] + "' is not a task id");
  }
  const auto& side = PlayerData::m_curActivedNormalTaskIdx;
  const bool isMain = PlayerData::curActivedMainTaskIdx == id;
  const bool isSide = std::find(side.begin(), side.end(), id) != side.end();
  const bool done = PlayerData::isTaskComplete(id);
  const std::string state = done ? "done" : isMain ? "main" : isSide ? "side" : "open";
  if (state != words[1]) ctx.fail("task " + words[0] + " is " + state + ", not " + words[1]);
}

void expectAnimation(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: expect-animation NamePath NAME");
  engine::GameObject* o = engine::Scene::current().findPath(words[0]);
  auto* skeleton = o ? o->getComponent<engine::SkeletonAnimation>() : nullptr;
  if (!skeleton || !skeleton->valid()) return ctx.fail("'" + words[0] + "' has no skeleton");
  const std::string playing(skeleton->state().currentName(0));
  if (playing != words[1]) ctx.fail("'" + words[0] + "' plays '" + playing + "', not '" + words[1] + "'");
}

}  // namespace

ENGINE_SCRIPT_STEP("expect-animation", "NamePath NAME", expectAnimation)
ENGINE_SCRIPT_STEP("expect-task", "ID main|side|done|open", expectTask)
ENGINE_SCRIPT_STEP("show-cinema", "ID", showCinema)
ENGINE_SCRIPT_STEP("expect-cinema", "ID", expectCinema)
ENGINE_SCRIPT_STEP("reputation", "GOOD BAD", setReputation)
ENGINE_SCRIPT_STEP("expect-reputation", "GOOD BAD", expectReputation)
ENGINE_SCRIPT_STEP("story-language", "en|zh", language)
ENGINE_SCRIPT_STEP("expect-cut-scenes", "N", expectCutScenes)
