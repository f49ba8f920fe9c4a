/*
 * Builds a new game scene for each HUD test and drives it by hand, frame by frame. SetUp resets
 * the static game state that tests share, then creates the view manager, the controller and the
 * player. A test calls openHud next, because node and toasts look under the view it stores in hud.
 * Input and time take effect through app.step, so a test checks results after running frames.
 */
#include "tests/screens/hud/hud_fixture.hpp"

#include <unistd.h>

#include "combat/player/player_logic.hpp"
#include "engine/core/input.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_space.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/modal_pause.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "world/control/game_control.hpp"

namespace hud_test {

void HudFixture::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id and test name keep the folders of test processes running side by side apart; a
  // leftover folder of the same name is emptied before use.
  data = std::filesystem::path(::testing::TempDir()) / ("hud_" + std::to_string(::getpid()) + "_" + info->name());
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::paths::setDataDir(data);
  engine::paths::setAssetsRoot(std::filesystem::path(SOURCE_ROOT) / "assets");
  engine::preferences::reload();
  engine::prefabs::clearCache();
  vorn::Common::GameLoader::resetForTests();
  vorn::Common::GameLoader::s_createTimeObject = [] { TimeUnit::createTimeObject(); };
  vorn::Common::GameLoader::initData();
  vorn::Global::m_curLanguage = vorn::res_Location_en;
  vorn::Global::m_runingMode = Game_RuningMode_Release;
  vorn::Global::m_isQuickBackHome = false;
  vorn::Global::m_isInTeach = false;
  vorn::Global::getDailyReward = true;
  vorn::ModalPause::clear();
  engine::Time::setTimeScale(1);
  // The reset comes before the values below, so each test starts from these numbers whatever the
  // last one left.
  PlayerData::resetRecord();
  PlayerData::m_bagData.Slots(10);
  PlayerData::m_curHp = 150;
  PlayerData::m_curPower = 100;
  TimeUnit::GameTime.AllTime = TimeUnit::kNewGameTime;
  if (TimeUnit::s_InstanceExists()) TimeUnit::s_Instance()->resumeGameTime();
  app.service<engine::ui::UiService>();  // the event system, as the game program has it
  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
  engine::GameObject* role = engine::instantiate("Prefabs/role");
  ASSERT_TRUE(role);
  role->setTag("Player");
  control->m_playerControl = role->getComponent<PlayerLogic>();
  frames(1);
}

void HudFixture::TearDown() {
  // Pause and time scale are static, so a test that ends paused or slowed must not pass that on to
  // the next.
  vorn::ModalPause::clear();
  engine::Time::setTimeScale(1);
  vorn::Common::GameLoader::resetForTests();
  vorn::Common::GameLoader::s_createTimeObject = nullptr;
  std::filesystem::remove_all(data);
}

GameControl* HudFixture::control() const { return GameControl::s_Instance(); }

GameView* HudFixture::openHud() {
  // A view of another type casts to null; EXPECT_TRUE records the failure but goes on, so the
  // caller can get null back.
  hud = dynamic_cast<GameView*>(vorn::UI::UIManager::loadView(vorn::UI::ui_view_game, nullptr));
  EXPECT_TRUE(hud);
  GameControl::s_Instance()->m_gameView = hud;
  frames(2);
  return hud;
}

void HudFixture::step(float seconds, float dt) {
  // Runs whole frames, rounding up: 0.1 s at dt 0.04 takes three. The small margin stops rounding
  // error in t from adding a frame at the end. dt must be above zero or the loop does not advance.
  for (float t = 0; t < seconds - 1e-4f; t += dt) app.step(dt);
}

void HudFixture::frames(int n) {
  for (int i = 0; i < n; ++i) app.step(1.0f / 60);
}

void HudFixture::tap(engine::GameObject* target) {
  ASSERT_TRUE(target);
  // Layout is brought up to date first so the centre is where the target now stands. Press and
  // release use the same point, each with its own frame, even if the target moves in between.
  engine::ui::updateLayout();
  const engine::Vec2 p = engine::ui::uiToScreen(engine::ui::rectOf(target)->worldCenter());
  engine::input::pointerDown(0, p);
  frames(1);
  engine::input::pointerUp(0, p);
  frames(1);
}

engine::GameObject* HudFixture::node(const std::string& pathUnderCanvas) const {
  return hud ? hud->gameObject()->find("Canvas/" + pathUnderCanvas) : nullptr;
}

std::vector<std::string> HudFixture::toasts() const {
  std::vector<std::string> out;
  engine::GameObject* canvas = hud ? hud->gameObject()->find("Canvas") : nullptr;
  if (!canvas) return out;
  for (size_t i = 0; i < canvas->childCount(); ++i) {
    engine::GameObject* c = canvas->child(i);
    // A toast queued for destruction can still be a child of the canvas, so it is left out.
    if (c->name() != "toastText" || c->isDestroyQueued()) continue;
    if (auto* t = c->getComponent<engine::ui::Text>()) out.push_back(t->text());
  }
  return out;
}

int HudFixture::wearWeapon(int slot, int dataId, int durability) {
  // An id that is not a weapon's fails the test and gives -1. Otherwise the result is the item's
  // own index, which the slot refers to, not the table id.
  auto weapon = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::createMaterial(dataId));
  EXPECT_TRUE(weapon);
  if (!weapon) return -1;
  weapon->m_num = 1;
  weapon->m_curAttr.m_curDurability = durability;
  weapon->m_curAttr.m_isUsed = true;
  playerMaterialManager::AddMaterial(weapon);
  PlayerData::setUsedWeapon(slot, weapon->m_idx, false);
  return weapon->m_idx;
}

}  // namespace hud_test
