// The skeletal form of the second cut-scene and the self-removing cut-scene skeleton.
#include "story/films/start_cinema_view2.hpp"

#include <gtest/gtest.h>

#include <string>

#include "combat/player/player_logic.hpp"
#include "engine/audio/null_mixer.hpp"
#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/skeleton/skeleton_json.hpp"
#include "engine/ui/button.hpp"
#include "framework/services/audio_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/films/start_cinema_player.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/light_manager.hpp"
#include "world/control/game_control.hpp"

namespace {

using HudButton = engine::Ref<engine::ui::Button> GameView::*;
// Pointers to members let the setup and the checks loop over the same three buttons of whichever
// HUD they are given.
constexpr HudButton kButtons[] = {&GameView::m_minMapBtn, &GameView::m_headBut, &GameView::m_shopBut};

// A cut-scene skeleton whose one animation, "cut", lasts `seconds` and sends "playsound" at 0.1 s.
engine::SkeletonDataPtr cutScene(double seconds) {
  // The duration is spliced into the JSON as text. If parsing fails, the parser's own message is
  // shown and null is returned.
  std::string error;
  auto data =
      engine::parseSkeletonJson(R"({"name": "cut", "bones": [{"name": "root"}], "slots": [], "skins": {},
      "events": {"playsound": {}}, "animations": {"cut": {"duration": )" +
                                    std::to_string(seconds) + R"(, "events": [{"time": 0.1, "name": "playsound"}]}}})",
                                "cut", "", error);
  EXPECT_NE(data, nullptr) << error;
  return data;
}

// The subtitles text lands inside the component's braces after the last field, so it must be empty
// or begin with a comma. The cover starts fully transparent and the skip button inactive, which
// gives the fade and the delayed button something to change.
std::string layout(bool first, const std::string& subtitles = "") {
  return R"({"name": "Cut", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "StartCinemaView2", "m_isfirst": )" +
         std::string(first ? "true" : "false") +
         R"(, "m_skele": "Skeleton", "hideImg": "Cover", "m_canves": "Subtitles", "m_skipbut": "Skip",
       "m_textContent": "Subtitles/Line")" +
         subtitles + R"(}],
    "children": [
      {"name": "Skeleton", "components": [{"type": "SkeletonAnimation", "animationName": "cut", "loop": false}]},
      {"name": "Cover", "components": [{"type": "RectTransform"}, {"type": "Image", "color": "#00000000"}]},
      {"name": "Subtitles", "components": [{"type": "RectTransform"}], "children": [
        {"name": "Line", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Skip", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})";
}

class StartCinemaView2Test : public ::testing::Test {
 protected:
  // Builds what the cut-scene reaches through the game controller: a HUD with its three buttons
  // and a player with a body skeleton. The controller's fields are filled before a test opens the
  // cut-scene.
  void SetUp() override {
    null = &engine::NullMixer::install();
    auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
    auto* hud = engine::createGameObject("GameUI")->addComponent<GameView>();
    for (HudButton field : kButtons)
      hud->*field = engine::createGameObject("button")->addComponent<engine::ui::Button>();
    control->m_gameView = hud;
    // The player character wears its pack on the body skeleton; the end of the cut-scene hides it.
    auto* role = engine::createGameObject("role");
    body = engine::createGameObject("body")->addComponent<engine::SkeletonAnimation>();
    // A real body skeleton is needed because pack() reads the colour of its "bag_1" attachment.
    body->setSkeleton("Spine/player_body/player_body");
    auto* player = role->addComponent<PlayerLogic>();
    player->m_bodyAnimation = body;
    control->m_playerControl = player;
    AudioManager::m_defaultPlayer = engine::createGameObject("Main Camera")->addComponent<engine::AudioSource>();
  }
  // The default player and the mixer are shared beyond this fixture, so both are reset before its
  // members are destroyed.
  void TearDown() override {
    AudioManager::m_defaultPlayer = nullptr;
    engine::setMixer(nullptr);
  }

  // The layout names no skeleton data, so the generated animation is set once the object exists
  // and before any frame runs. The parsed prefab is kept in the fixture for the length of the
  // test.
  StartCinemaView2* open(const std::string& json, double seconds) {
    prefab = engine::prefabs::parse("Cut", json);
    EXPECT_NE(prefab, nullptr);
    auto* cut = engine::instantiate(*prefab)->getComponent<StartCinemaView2>();
    cut->m_skele->setSkeleton(cutScene(seconds));
    return cut;
  }
  void run(double seconds) {
    // Steps add up with rounding, so the small margin keeps a sum just under the target from
    // causing one frame too many: 0.3 seconds is six steps of 0.05.
    for (double t = 0; t + 1e-6 < seconds; t += 0.05) app.step(0.05f);
  }
  GameView* hud() { return GameControl::s_Instance()->m_gameView.get(); }
  // The alpha of the player's pack.
  float pack() {
    // A missing slot or attachment gives -1, which cannot be confused with a hidden pack at alpha
    // 0.
    engine::Slot* slot = body->skeleton().findSlot("bag_1");
    return slot && slot->attachment ? body->skeleton().attachmentColor(*slot->attachment).a : -1;
  }

  engine::Application app;
  engine::NullMixer* null = nullptr;
  std::shared_ptr<const engine::Prefab> prefab;
  engine::SkeletonAnimation* body = nullptr;
};

TEST_F(StartCinemaView2Test, SkippedItEndsOnceAndTheAnimationsEndAddsNothing) {
  StartCinemaView2* cut = open(layout(true), 0.8);
  // The reference turns false once the object is gone, so removal can be checked after the plain
  // pointer is no longer usable.
  engine::Ref<engine::GameObject> object = cut->gameObject();
  run(0.3);
  cut->Skip();
  EXPECT_TRUE(cut->isClickSkip);
  EXPECT_EQ(pack(), 0.0f);
  EXPECT_FALSE(cut->m_textContent->gameObject()->activeSelf());
  // Showing the pack again by hand makes a second ending visible, because it would bring the alpha
  // back to 0.
  body->skeleton().setRegionAlpha("bag_1", 1);
  // This reaches 0.9 seconds, past the 0.8 second animation but only 0.6 after the skip. The later
  // 0.45 makes it 1.05 after the skip, just over the second that removal takes.
  run(0.6);  // the animation completes meanwhile
  EXPECT_EQ(pack(), 1.0f) << "the end began once";
  ASSERT_TRUE(object);
  run(0.45);
  EXPECT_FALSE(object) << "removed a second after the skip";
}

TEST_F(StartCinemaView2Test, TheEndOfItsAnimationEndsIt) {
  StartCinemaView2* cut = open(layout(true), 0.8);
  engine::Ref<engine::GameObject> object = cut->gameObject();
  // The animation ends at 0.8. At 1.75 the object has waited 0.95 seconds and must remain; at 1.95
  // it has waited 1.15 and must be gone.
  run(0.9);
  EXPECT_TRUE(cut->isClickSkip);
  run(0.85);
  ASSERT_TRUE(object);
  run(0.2);
  EXPECT_FALSE(object);
  EXPECT_EQ(pack(), 0.0f);
}

TEST_F(StartCinemaView2Test, ItsMusicTurnsAtTheSkeletonsSoundEventAndTheMinimapTakesNoPressesMeanwhile) {
  open(layout(true), 5);
  // No frame has run yet, so the minimap button must already be locked by the opening itself.
  EXPECT_FALSE(hud()->m_minMapBtn->interactable());
  app.step(0.02f);
  ASSERT_EQ(null->starts().size(), 1u);
  EXPECT_EQ(null->starts()[0].clip, "audio/bgm_StartCinemaOne");
  // The first step ends before the event at 0.1 seconds and this run passes it. The count of two
  // also shows that the event started no more than one clip.
  run(0.2);
  ASSERT_EQ(null->starts().size(), 2u);
  EXPECT_EQ(null->starts()[1].clip, "audio/bgm_StartCinemaTwo");
}

TEST_F(StartCinemaView2Test, AsTheSecondCutSceneItFadesInFirstAndShowsSkipAfterEightSeconds) {
  auto* dark = engine::createGameObject("darkness")->addComponent<DarkEffect>();
  LightManager::init();
  dark->addLightItem(engine::createGameObject("torch"), 60);
  // The light must be in the list first, or finding the list empty later would prove nothing.
  ASSERT_EQ(dark->_items.size(), 1u);
  StartCinemaView2* cut = open(layout(false), 20);
  EXPECT_TRUE(dark->_items.empty()) << "the prologue's lights go with it";
  EXPECT_FALSE(cut->m_canves->activeSelf());
  EXPECT_FALSE(cut->m_skele->enabled()) << "the skeleton waits for the fade";
  // This is partway through the fade, and the wide bounds leave room for its curve. At 1.6 seconds
  // in all the fade must be over and the skeleton running.
  run(0.75);
  EXPECT_GT(cut->hideImg->alpha(), 0.2f);
  EXPECT_LT(cut->hideImg->alpha(), 0.95f);
  run(0.85);
  EXPECT_TRUE(cut->m_canves->activeSelf());
  EXPECT_FALSE(cut->hideImg->gameObject()->activeSelf());
  EXPECT_TRUE(cut->m_skele->enabled());
  EXPECT_EQ(cut->m_skele->state().currentName(0), "cut");
  EXPECT_FALSE(cut->m_skipbut->activeSelf());
  // 0.75, 0.85 and 6.5 make 8.1 seconds, just past the eight after which the button appears.
  run(6.5);
  EXPECT_TRUE(cut->m_skipbut->activeSelf());
  // Pressing through the button's own event tests that it is wired to the skip, which a direct
  // call would not.
  cut->m_skipbut->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_TRUE(cut->isClickSkip);
}

TEST_F(StartCinemaView2Test, FinishingTheSecondCutSceneGivesTheHudButtonsBack) {
  StartCinemaView2* cut = open(layout(false), 20);
  // These two are locked by hand, so finding them open afterwards shows that finish() unlocks
  // them.
  hud()->m_headBut->setInteractable(false);
  hud()->m_shopBut->setInteractable(false);
  run(0.1);
  cut->finish();
  for (HudButton field : kButtons) EXPECT_TRUE((hud()->*field)->interactable());
  EXPECT_EQ(pack(), 0.0f);
  // The same trick as in the skip test, in the other order: here finish() comes first and Skip()
  // must add nothing.
  body->skeleton().setRegionAlpha("bag_1", 1);
  cut->Skip();
  EXPECT_EQ(pack(), 1.0f) << "the end begins once";
}

TEST_F(StartCinemaView2Test, SubtitlesFadeInAndOut) {
  // The line starts at 0.5 and stays for 2 seconds. It is checked at 0.55 when barely visible, at
  // 1.55 when full, at 3.05 while fading and at 3.65 when gone.
  StartCinemaView2* cut = open(layout(true, R"(, "m_strMsg_en": ["far off"], "m_strMsg_ch": ["远方"],
      "m_strMsgStartTime": [0.5], "m_strStayTime": 2)"),
                               20);
  engine::ui::Text* line = cut->m_textContent.get();
  run(0.55);
  EXPECT_EQ(line->text(), "far off");
  EXPECT_LT(line->alpha(), 0.2f);
  run(1.0);
  EXPECT_NEAR(line->alpha(), 1.0f, 0.01f);
  run(1.5);
  EXPECT_LT(line->alpha(), 0.6f);
  run(0.6);
  EXPECT_NEAR(line->alpha(), 0.0f, 0.01f);
}

TEST(StartCinemaPlayer, RemovesItselfWhenItsAnimationCompletes) {
  engine::Application app;
  auto prefab = engine::prefabs::parse("Player", R"({"name": "Player", "components": [
      {"type": "SkeletonAnimation", "skeletonData": "Spine/wolf/wolf", "animationName": "attack", "loop": false},
      {"type": "StartCinemaPlayer"}]})");
  ASSERT_NE(prefab, nullptr);
  engine::Ref<engine::GameObject> object = engine::instantiate(*prefab);
  // Fifteen steps make 0.75 seconds, before the attack animation completes; three more make 0.9,
  // by when the object must have removed itself.
  for (int i = 0; i < 15; ++i) app.step(0.05f);
  EXPECT_TRUE(object);
  for (int i = 0; i < 3; ++i) app.step(0.05f);
  EXPECT_FALSE(object);
}

}  // namespace
