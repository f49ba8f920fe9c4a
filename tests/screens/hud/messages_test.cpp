// The HUD's toasts and alerts: the UI-message listener, raised toasts in a row, the hurt flash,
// the died panel and its revive, the fishing ring, the timed progress bar and the quick return
// home.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/modal_pause.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "screens/hud/return_home.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

using vorn::Common::GameData;

class MessagesTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    openHud();
  }
  void uiMessage(int type, const std::string& content) {
    vorn::DataBundle* b = vorn::DataBundle::getDefaultBundle();
    b->setValue("type", type)->setValue("content", content);
    vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_UIMessage, b);
  }
  int topMessages() {
    int n = 0;
    engine::GameObject* canvas = node("");
    for (size_t i = 0; i < canvas->childCount(); ++i) n += canvas->child(i)->name() == "toastbg" ? 1 : 0;
    return n;
  }
};

TEST_F(MessagesTest, UiMessagesByType) {
  uiMessage(0, "Load ammunition first!");
  EXPECT_EQ(toasts(), std::vector<std::string>{"Load ammunition first!"});
  uiMessage(1, "a dialog shows nothing");
  uiMessage(3, "nor does an unknown type");
  EXPECT_EQ(toasts().size(), 1u);
  hud->showDefaultToast("");
  hud->showDefaultToastDeley("", 0);
  EXPECT_EQ(toasts().size(), 1u);  // an empty text shows nothing
  const int backgrounds = topMessages();
  uiMessage(2, "From the top");
  EXPECT_EQ(toasts().size(), 2u);
  EXPECT_EQ(topMessages(), backgrounds + 1);
}

TEST_F(MessagesTest, TwoRaisedToastsInARowKeepTheirOwnTexts) {
  hud->showDefaultToastHeightWithText("\nWood X 3", 2);
  step(0.5f);
  hud->showDefaultToastHeightWithText("\nStone X 1", 2);
  step(1.6f);
  EXPECT_EQ(toasts(), std::vector<std::string>{"\nWood X 3"});
  step(0.5f);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"\nWood X 3", "\nStone X 1"}));
}

TEST_F(MessagesTest, HurtFlashFadesInAndOut) {
  engine::GameObject* flash = node("damageEffect/flash");
  hud->showDamageEffect();
  EXPECT_TRUE(flash->activeSelf());
  step(0.2f);
  EXPECT_NEAR(flash->getComponent<engine::ui::Image>()->alpha(), 0.5f, 0.02f);
  step(0.55f);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(MessagesTest, TheDiedPanelStopsPlayUntilTheRevive) {
  PlayerData::m_curHp = 0;
  PlayerData::m_curPower = 30;
  hud->ShowRoleDiedPancel();
  EXPECT_TRUE(hud->roleDiedMask->activeSelf());
  const engine::Vec2 place = hud->roleDiedPancel->transform().position();
  EXPECT_GT(place.y, 0);
  step(0.6f);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(vorn::ModalPause::isHeld());  // the pause key must leave the panel alone
  // Play stands still: a second of frames changes nothing scaled.
  const int clock = TimeUnit::GameTime.AllTime;
  step(1);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, clock);
  tap(hud->m_reviveBtn->gameObject());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(vorn::ModalPause::isHeld());
  EXPECT_FLOAT_EQ(PlayerData::m_curHp, 60);      // a fifth of 300
  EXPECT_FLOAT_EQ(PlayerData::m_curPower, 100);  // half of 200
  EXPECT_FALSE(hud->roleDiedPancel->activeSelf());
  EXPECT_FALSE(hud->roleDiedMask->activeSelf());
  EXPECT_EQ(control()->m_nextMap, "Prefabs/map/CaveOut");
  EXPECT_EQ(control()->m_nextMapPos, 0);
  EXPECT_FALSE(control()->m_showEntranceSwitch);
}

TEST_F(MessagesTest, ReviveGoesToTheSafeRoomOnceItIsUnlocked) {
  PlayerData::m_curUnlockMap.push_back("Prefabs/map/SafeRoom");
  hud->ShowRoleDiedPancel();
  step(0.6f);
  hud->returnHomeClick();
  EXPECT_EQ(control()->m_nextMap, "Prefabs/map/SafeRoom");
}

TEST_F(MessagesTest, ANewBiteRestartsTheRingAndKeepsItShown) {
  engine::GameObject* o = engine::createGameObject("Main Camera");
  o->setTag("MainCamera");
  o->addComponent<engine::Camera>()->orthographicSize = 2.7f;
  auto* ring = hud->m_fishCountDown->find("njd")->getComponent<engine::ui::Image>();
  // The bite timer: a ring that runs out starts it over, and nothing else does.
  control()->m_fishTc = std::make_shared<TimeCounter>(100.0f);
  const auto timerReset = [&] { return control()->m_fishTc->getState() == TimeCounter::Time_State_start; };
  hud->showFishCountDown({1, 0});
  EXPECT_TRUE(hud->m_fishCountDown->activeSelf());
  EXPECT_NEAR(hud->m_fishCountDown->transform().position().x, 580, 0.5f);
  step(1);
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f);
  hud->showFishCountDown({0, 0});  // a second bite before the first ring ran out
  EXPECT_TRUE(hud->m_fishCountDown->activeSelf());
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1);
  EXPECT_FALSE(timerReset());  // the first countdown ended quietly
  step(1.9f);
  EXPECT_TRUE(hud->m_fishCountDown->activeSelf());
  step(0.2f);
  EXPECT_FALSE(hud->m_fishCountDown->activeSelf());
  EXPECT_TRUE(timerReset());
  control()->m_fishTc = std::make_shared<TimeCounter>(100.0f);
  hud->showFishCountDown({0, 0});
  hud->hideFishCountDown();  // hiding never resets the fishing timer
  step(2.5f);
  EXPECT_FALSE(timerReset());
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1);
}

TEST_F(MessagesTest, TheProgressBarRunsItsCallbackUnlessBrokenOff) {
  auto* fill = hud->m_tipLoading->find("Image")->getComponent<engine::ui::Image>();
  int done = 0;
  hud->showTipLoading(2, "Collecting...", [&] { ++done; });
  EXPECT_EQ(hud->m_tipLoading->find("Text")->getComponent<engine::ui::Text>()->text(), "Collecting...");
  step(1);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
  step(1.1f);
  EXPECT_EQ(done, 1);
  hud->showTipLoading(2, "Collecting...", [&] { ++done; });
  step(1);
  hud->disTipLoading();
  EXPECT_FALSE(hud->m_tipLoading->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  step(2);
  EXPECT_EQ(done, 1);
}

TEST_F(MessagesTest, QuickReturnHomeRunsOnceAndCanBeStopped) {
  hud->returnHomes();
  ASSERT_TRUE(hud->m_curReturnPrefab);
  EXPECT_TRUE(vorn::Global::m_isQuickBackHome);
  EXPECT_TRUE(hud->m_stopReturnBtn->activeSelf());
  engine::GameObject* first = hud->m_curReturnPrefab.get();
  hud->returnHomes();  // a second tap while a bar runs does nothing
  EXPECT_EQ(hud->m_curReturnPrefab.get(), first);
  EXPECT_EQ(first->parent(), engine::Scene::current().findWithTag("Player"));
  hud->keyBag();  // the bag button only stops a breakable return
  frames(1);
  EXPECT_FALSE(hud->m_curReturnPrefab);
  EXPECT_FALSE(vorn::Global::m_isQuickBackHome);
  EXPECT_FALSE(hud->m_stopReturnBtn->activeSelf());
  EXPECT_TRUE(control()->m_nextMap.empty());
  // Uninterrupted, the bar fills in two seconds and carries the player home once.
  hud->returnHomes();
  auto* bar = hud->m_curReturnPrefab->getComponent<returnHome>();
  step(1);
  EXPECT_NEAR(bar->m_spRenderB->size.x, bar->m_spRenderA->size.x / 2, 0.03f);
  step(1.5f, 0.25f);
  EXPECT_EQ(control()->m_nextMap, "Prefabs/map/CaveOut");
  EXPECT_FALSE(hud->m_curReturnPrefab);
  EXPECT_FALSE(vorn::Global::m_isQuickBackHome);
}

}  // namespace
}  // namespace hud_test
