// Action cut-scenes: each command kind once, the continuations (at once, after a wait, through a
// dialogue and its frames), the faults that used to hold a cut-scene for ever, and the trigger's
// life on its map.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/world/camera.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/cutscenes/cinema_motion.hpp"
#include "story/cinema/cinema_view.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::ActionCinemaData;
using vorn::Common::ActionCinemaParam;

namespace story_test {
namespace {

using Fill = std::function<void(ActionCinemaParam&)>;

// Each command gets a parameter block of its own, filled by setup before the command is returned.
// The default next index, -1, lies outside the list, so a command made without one is the last to
// run.
ActionCinemaData command(ActionCinema_Type type, const Fill& setup = {}, int next = -1) {
  ActionCinemaData c;
  c.m_type = type;
  c.m_nextIdx = next;
  c.m_param = std::make_shared<ActionCinemaParam>();
  if (setup) setup(*c.m_param);
  return c;
}

// Runs cut-scenes in the story world with a camera of its own. The finished callback collects the
// uuid of each cut-scene that ends, so a test can see how often and in which order they finished.
class ActionCinemaTest : public StoryWorld {
 protected:
  void SetUp() override {
    vorn::Global::m_initRes = true;  // the camera's wake must not load the shipped tables
    StoryWorld::SetUp();
    camera = engine::createGameObject("MainCamera");
    camera->addComponent<engine::Camera>();
    mian = camera->addComponent<MianCamera>();
    ActionCinemaManager::addFinishedCallBack([this](ActionCinema* ac) { finished.push_back(ac->m_uuid); });
  }

  // A trigger at the player's feet: it starts on the next frame and fires on the one after.
  ActionCinema* cutScene(std::vector<ActionCinemaData> commands, int uuid = 7) {
    ActionCinema* ac = object("scene" + std::to_string(uuid))->addComponent<ActionCinema>();
    ac->m_uuid = uuid;
    ac->m_activedDistance = 1;
    ac->m_actionDatas = std::move(commands);
    return ac;
  }
  // After these two frames a list that never waits has already run to its end, so a test may look
  // at its effects as soon as play returns; a list that waits is still running.
  ActionCinema* play(std::vector<ActionCinemaData> commands, int uuid = 7) {
    ActionCinema* ac = cutScene(std::move(commands), uuid);
    frames(2);
    return ac;
  }
  bool running() { return ActionCinemaManager::isCinemaActive(); }

  engine::GameObject* camera = nullptr;
  MianCamera* mian = nullptr;
  std::vector<int> finished;
};

TEST_F(ActionCinemaTest, EveryCommandKindOnce) {
  struct Case {
    ActionCinema_Type kind;
    Fill setup;
    float waits;  // seconds the command holds the cut-scene (0: it goes on at once)
    std::function<void()> check;
  };
  // The setups and checks hold these two by reference, and the loop puts new nodes in them before
  // each case. A setup may therefore run only inside the loop, not while the table is being built.
  engine::GameObject* node = nullptr;
  engine::GameObject* other = nullptr;
  int mapOpened = 0;
  vorn::BroadcastCenter::addListener(vorn::Common::GameData::BROADCAST_MapOpen,
                                     vorn::listen(this, 1, [&](const std::string&, vorn::DataBundle*) { ++mapOpened; }));
  const Case cases[] = {
      {ActionCinema_Type_move, [&](ActionCinemaParam& p) {
         node->addComponent<engine::NavAgent>();
         p.m_gameobjects = {node};
         p.m_posistion = {{1, 0}};
         p.m_spd = {5};
         p.m_needWaite = true;
       }, 0, {}},  // on no walkable ground the agent says at once that it cannot arrive
      {ActionCinema_Type_attack, [](ActionCinemaParam& p) {
         p.m_withRole = true;
         p.m_needWaite = true;
       }, 0, {}},
      {ActionCinema_Type_excuteAnimation, [](ActionCinemaParam& p) { p.m_time = 0.5f; }, 0.5f, {}},
      {ActionCinema_Type_standby, [](ActionCinemaParam& p) { p.m_withRole = true; }, 0, {}},
      {ActionCinema_Type_movecamera, [](ActionCinemaParam& p) {
         p.m_targetPosistion = {3, 2};
         p.m_time = 0.5f;
         p.m_needWaite = true;
       }, 0.5f, [this] {
         EXPECT_NEAR(camera->transform().position().x, 3, 1e-3);
         EXPECT_FALSE(mian->mLockCamera);  // a finished cut-scene lets the camera follow again
       }},
      {ActionCinema_Type_addGameObject, [](ActionCinemaParam& p) {
         p.m_prefabs = {engine::prefabs::load("Prefabs/atk_teach")};
         p.m_posistion = {{4, 4}};
       }, 0, [this] { EXPECT_TRUE(map->gameObject()->findChild("atk_teach")); }},
      {ActionCinema_Type_destroyGameObject, [&](ActionCinemaParam& p) { p.m_gameobjects = {node}; }, 0,
       [&] { EXPECT_FALSE(map->gameObject()->findChild("node")); }},
      {ActionCinema_Type_releasecamera, {}, 0, [this] {
         EXPECT_FALSE(mian->mLockCamera);
         EXPECT_FLOAT_EQ(camera->getComponent<engine::Camera>()->orthographicSize, mian->mSize);
       }},
      {ActionCinema_Type_showHeadOverMessage, [](ActionCinemaParam& p) {
         p.m_withRole = true;
         p.m_str = "key_none";
         p.m_time = 0.3f;
       }, 0.3f, {}},
      {ActionCinema_Type_ActiveGameObjects, [&](ActionCinemaParam& p) {
         // Switched off beforehand, or the check would pass without the command doing anything.
         node->setActive(false);
         p.m_gameobjects = {node};
       }, 0, [&] { EXPECT_TRUE(node->activeSelf()); }},
      {ActionCinema_Type_DisActiveGameObjects, [&](ActionCinemaParam& p) { p.m_gameobjects = {node}; }, 0,
       [&] { EXPECT_FALSE(node->activeSelf()); }},
      {ActionCinema_Type_OpenMap, [](ActionCinemaParam& p) { p.m_str = "Prefabs/map/SafeRoom"; }, 0,
       [&] {
         EXPECT_TRUE(PlayerData::isMapUnlocked("Prefabs/map/SafeRoom"));
         EXPECT_EQ(PlayerData::m_lastUnLockMap, "Prefabs/map/SafeRoom");
         EXPECT_TRUE(hud->isCanShowSafeRoomTip);
         EXPECT_EQ(mapOpened, 1);
       }},
      {ActionCinema_Type_SaveMapData, {}, 0, [this] {
         EXPECT_TRUE(std::filesystem::exists(dataDir / "0" / map->m_savedFileName));
       }},
      {ActionCinema_Type_changeRolePos, [](ActionCinemaParam& p) {
         p.m_targetPosistion = {0.5f, 0.25f};
         p.m_rotate = 45;
       }, 0, [this] {
         EXPECT_NEAR(player->transform().position().x, 0.5f, 1e-4);
         EXPECT_NEAR(player->transform().rotation(), 45, 1e-3);
       }},
      {ActionCinema_Type_toMap, [](ActionCinemaParam& p) { p.m_str = "Prefabs/map/CaveOut"; }, 0, {}},
      {ActionCinema_Type_changeWeather, [](ActionCinemaParam& p) {
         p.m_intValue = 3;
         p.m_time = 100;
       }, 0, {}},
      {ActionCinema_Type_showBookStyleMessage, [](ActionCinemaParam& p) { p.m_str = "key_none"; }, 0,
       [this] {
         // The assertion leaves the lambda if nothing was opened, so the close below cannot hit
         // the HUD itself. The black tips case needs the HUD on top again.
         ASSERT_NE(vorn::UI::UIManager::GetCurrViewObj(), hud->gameObject());
         vorn::UI::UIManager::DestoryCurActived();
       }},
      {ActionCinema_Type_showblacktips, [](ActionCinemaParam& p) {
         p.m_str = "key_none";
         p.m_time = 0.2f;
       }, 0, [this] {
         // The tips stay for 0.2 s but hold nothing up: the cut-scene has finished while they are
         // still on top.
         EXPECT_NE(vorn::UI::UIManager::GetCurrViewObj(), hud->gameObject());
         seconds(0.8f);  // shown, faded and closed by itself: the HUD is on top again
         EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj(), hud->gameObject());
       }},
      {ActionCinema_Type_lookat, [&](ActionCinemaParam& p) {
         node->transform().setPosition({0, 5});
         other->transform().setPosition({0, 0});
         p.m_gameobjects = {node, other};
       }, 0, [&] {
         seconds(0.2f);
         EXPECT_NEAR(other->transform().rotation(), 0, 1e-3);
       }},
      {ActionCinema_Type_delayToNext, [](ActionCinemaParam& p) { p.m_time = 0.5f; }, 0.5f, {}},
      {ActionCinema_Type_lookatRole, [&](ActionCinemaParam& p) {
         other->transform().setPosition({0, 5});
         p.m_gameobjects = {other};
       }, 0, [&] {
         seconds(0.2f);
         const float expected = CinemaMotion::lookRotation(other->transform().position(), player->transform().position());
         // Angles a full turn apart are the same direction, so the cosine of the difference is
         // compared: 0 and 360 degrees both give 1. The tolerance of 1e-4 allows about 0.8
         // degrees.
         EXPECT_NEAR(std::cos((other->transform().rotation() - expected) * 3.14159265f / 180), 1, 1e-4);
       }},
      {ActionCinema_Type_playAudio, [](ActionCinemaParam& p) { p.m_str = "au_Click"; }, 0, {}},
      {ActionCinema_Type_CameraFoucsOn, [](ActionCinemaParam& p) {
         p.m_spd = {2, 4};
         p.m_time = 0.5f;
         p.m_needWaite = true;
       }, 0.5f, [this] {
         EXPECT_NEAR(camera->getComponent<engine::Camera>()->orthographicSize, 4, 1e-3);
       }},
  };
  // Each case takes a new uuid, since a trigger that has played is used up on the map under its
  // uuid.
  int uuid = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE("command kind " + std::to_string(static_cast<int>(c.kind)));
    node = object("node", {2, 2});
    other = object("other", {3, 3});
    ActionCinemaData cmd = command(c.kind, c.setup);
    play({cmd}, uuid);
    // A waiting command must still hold the cut-scene two frames in and be done 0.1 s after its
    // time: a 0.5 s wait is stepped for another 0.6 s.
    if (c.waits > 0) {
      EXPECT_TRUE(running());
      seconds(c.waits + 0.1f);
    }
    EXPECT_FALSE(running());
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished.back(), uuid);
    if (c.check) c.check();
    engine::destroy(node);
    engine::destroy(other);
    frames(1);
    ++uuid;
  }
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 1, {}));
}

// The expected angles follow atan2(dy, dx) in degrees less 90, because an unturned node looks
// along +y: (0, 5) gives 90 - 90 = 0, (-5, 0) gives 180 - 90 = 90, and (0, -5) gives -90 - 90 =
// -180, which is not folded to 180. With no distance atan2(0, 0) is 0, hence -90.
TEST_F(ActionCinemaTest, ANodeTurnsItsUpAxisTowardsAPoint) {
  EXPECT_NEAR(CinemaMotion::lookRotation({0, 0}, {0, 5}), 0, 1e-4);
  EXPECT_NEAR(CinemaMotion::lookRotation({0, 0}, {5, 0}), -90, 1e-4);
  EXPECT_NEAR(CinemaMotion::lookRotation({0, 0}, {-5, 0}), 90, 1e-4);
  EXPECT_NEAR(CinemaMotion::lookRotation({0, 0}, {0, -5}), -180, 1e-4);
  EXPECT_NEAR(CinemaMotion::lookRotation({1, 1}, {1, 1}), -90, 1e-4);  // standing on the point
}

// Command 0 leads to 1 and 1 back to 0, and neither takes time, so following the indices alone
// would never leave the frame. The cut-scene has to stop by itself, report its end just once and
// leave the HUD's input on.
TEST_F(ActionCinemaTest, ACycleOfCommandsThatNeverWaitEnds) {
  play({command(ActionCinema_Type_standby, {}, 1), command(ActionCinema_Type_playAudio, {}, 0)});
  EXPECT_FALSE(running());
  EXPECT_EQ(finished, std::vector<int>{7});
  EXPECT_TRUE(hud->getInputEnable());
}

// The path is 0, 2, 5. Index 5 is past a list of three and ends the cut-scene just as -1 does, but
// only after command 2 has waited its 0.3 s.
TEST_F(ActionCinemaTest, AListRunsThroughItsNextIndicesAndEndsOutsideIt) {
  engine::GameObject* a = object("a");
  engine::GameObject* b = object("b");
  play({command(ActionCinema_Type_DisActiveGameObjects, [&](ActionCinemaParam& p) { p.m_gameobjects = {a}; }, 2),
        command(ActionCinema_Type_DisActiveGameObjects, [&](ActionCinemaParam& p) { p.m_gameobjects = {b}; }, -1),
        command(ActionCinema_Type_delayToNext, [](ActionCinemaParam& p) { p.m_time = 0.3f; }, 5)});
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());  // command 1 is skipped
  EXPECT_TRUE(running());
  seconds(0.4f);
  EXPECT_FALSE(running());
}

// Neither command may hold the cut-scene: the unknown kind passes on to its next index, 1, and the
// stone has no NavAgent that could report an arrival, so the wait asked for is dropped.
TEST_F(ActionCinemaTest, AnUnknownKindAndAMoveWithNothingToWaitForGoOn) {
  engine::GameObject* stone = object("stone");
  ActionCinemaData unknown = command(ActionCinema_Type_standby, {}, 1);
  unknown.m_type = static_cast<ActionCinema_Type>(40);
  play({unknown, command(ActionCinema_Type_move, [&](ActionCinemaParam& p) {
          p.m_gameobjects = {stone};
          p.m_posistion = {{1, 1}};
          p.m_spd = {1};
          p.m_needWaite = true;
        })});
  EXPECT_FALSE(running());
  EXPECT_EQ(finished, std::vector<int>{7});
}

// The dialogue opens when command 0 is done, and next index 1 is followed only once it closes. The
// flag tells the two moments apart: on while the sailor talks, off after the last line.
TEST_F(ActionCinemaTest, ADialogueAtTheEndOfACommandHoldsTheCutSceneUntilItEnds) {
  addCinema(220, {frame({say("sailor", "Look at that."), say("zhujue", "I see it.")})});
  engine::GameObject* flag = object("flag");
  ActionCinemaData talk = command(ActionCinema_Type_standby, {}, 1);
  talk.m_showCinemaAtEnd = 220;
  play({talk, command(ActionCinema_Type_DisActiveGameObjects, [&](ActionCinemaParam& p) { p.m_gameobjects = {flag}; })});
  frames(2);
  EXPECT_EQ(CinemaView::CinemaIdx(), 220);
  EXPECT_TRUE(running());
  EXPECT_TRUE(flag->activeSelf());
  finishDialogue();
  EXPECT_FALSE(flag->activeSelf());
  EXPECT_FALSE(running());
}

// Command 0 opens dialogue 221 and would go on to command 2 at its end. No index leads to command
// 1; frame 2 of the dialogue starts it. Its next index, 5, ends the cut-scene while the dialogue
// is still on screen, so command 2 never runs and the second node stays on.
TEST_F(ActionCinemaTest, AFrameOfTheDialogueStartsItsCommandAndTheEndThenStartsNothing) {
  addCinema(221, {frame({say("sailor", "One.", 1)}), frame({say("sailor", "Two.", 2)}), frame({say("sailor", "Three.")})});
  engine::GameObject* first = object("first");
  engine::GameObject* second = object("second");
  ActionCinemaData talk = command(ActionCinema_Type_standby, {}, 2);
  talk.m_showCinemaAtEnd = 221;
  ActionCinemaData onFrame = command(ActionCinema_Type_DisActiveGameObjects, [&](ActionCinemaParam& p) { p.m_gameobjects = {first}; });
  onFrame.m_triggerInCinemaIdx = 221;
  onFrame.m_triggerInCinemaFrameIdx = 2;
  onFrame.m_nextIdx = 5;  // it ends the cut-scene
  ActionCinemaData afterTalk = command(ActionCinema_Type_DisActiveGameObjects, [&](ActionCinemaParam& p) { p.m_gameobjects = {second}; });
  play({talk, onFrame, afterTalk});
  frames(2);
  tapDialogue();  // to frame 1
  EXPECT_TRUE(first->activeSelf());
  tapDialogue();  // to frame 2: the frame's command runs, the cut-scene finishes, the dialogue stays
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(running());
  EXPECT_EQ(CinemaView::CinemaIdx(), 221);
  finishDialogue();  // the binding went with the cut-scene: its end is nobody's business
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(finished, std::vector<int>{7});
}

TEST_F(ActionCinemaTest, ADialogueThatCannotOpenIsSkipped) {
  addCinema(222, {frame({say("sailor", "Already on screen.")})});
  // The dialogue is put on screen first, so the cut-scene cannot open it again. Waiting for its
  // end would hold command 1 back; instead the flag is off within play's two frames, with no one
  // having closed the dialogue.
  control->showCinema(222);
  frames(2);
  engine::GameObject* flag = object("flag");
  ActionCinemaData talk = command(ActionCinema_Type_standby, {}, 1);
  talk.m_showCinemaAtEnd = 222;
  play({talk, command(ActionCinema_Type_DisActiveGameObjects, [&](ActionCinemaParam& p) { p.m_gameobjects = {flag}; })});
  EXPECT_FALSE(flag->activeSelf());
  EXPECT_FALSE(running());
}

// Destroying the trigger in mid-wait must count as an end: its uuid is reported and input is given
// back, or the player would stay locked out of the controls.
TEST_F(ActionCinemaTest, ACutSceneWhoseTriggerGoesWithItsMapIsFinished) {
  ActionCinema* ac = play({command(ActionCinema_Type_delayToNext, [](ActionCinemaParam& p) { p.m_time = 5; })});
  EXPECT_TRUE(running());
  // Switched off by hand, so that finding it on again below shows the finish did it.
  hud->setInputEnable(false);
  engine::destroy(ac->gameObject());
  frames(1);
  EXPECT_FALSE(running());
  EXPECT_EQ(finished, std::vector<int>{7});
  EXPECT_TRUE(hud->getInputEnable());
  seconds(5.5f);  // its wait ends on nothing
  EXPECT_EQ(finished.size(), 1u);
}

// A played trigger is marked used on the map under its uuid, and its node is gone a frame later. A
// second trigger with the same uuid goes too: the map remembers the number, not the node.
TEST_F(ActionCinemaTest, APlayedTriggerIsUsedUpUnlessItRemains) {
  play({command(ActionCinema_Type_standby)}, 9);
  frames(1);
  EXPECT_FALSE(map->cheackCinemaTriggerEnable(9));
  EXPECT_FALSE(map->gameObject()->findChild("scene9"));
  ActionCinema* again = cutScene({command(ActionCinema_Type_standby)}, 9);
  frames(2);
  EXPECT_FALSE(map->gameObject()->findChild("scene9"));
  (void)again;

  ActionCinema* staying = cutScene({command(ActionCinema_Type_standby)}, 10);
  // Set before the first frame, since the trigger fires on the second. With it the uuid stays
  // enabled and the node stays on the map.
  staying->m_willRemain = true;
  frames(3);
  EXPECT_TRUE(map->cheackCinemaTriggerEnable(10));
  EXPECT_TRUE(map->gameObject()->findChild("scene10"));
}

// Two walkers and two speeds but a single position: the second walker would read m_posistion[1],
// which does not exist. The list is refused instead: checkCommands returns a message, the
// component is off and no finish is reported.
TEST_F(ActionCinemaTest, ACommandListThatReadsPastItsArraysIsRefused) {
  ActionCinema* ac = play({command(ActionCinema_Type_move, [&](ActionCinemaParam& p) {
    p.m_gameobjects = {object("walker"), object("runner")};
    p.m_posistion = {{1, 1}};
    p.m_spd = {1, 1};
  })});
  EXPECT_NE(ac->checkCommands(), "");
  EXPECT_FALSE(ac->enabled());
  EXPECT_TRUE(finished.empty());
}

TEST_F(ActionCinemaTest, AHiddenHudComesBackWhenNoRunningCutSceneHidesIt) {
  ActionCinema* ac = cutScene({command(ActionCinema_Type_delayToNext, [](ActionCinemaParam& p) { p.m_time = 0.2f; })});
  // One frame starts the trigger without firing it, which leaves room to hide the HUD first and
  // start the cut-scene by hand.
  frames(1);
  hud->hideControlWidget();
  ActionCinemaManager::StartActionCinema(ac);
  EXPECT_FALSE(ActionCinemaManager::canOpenUI());
  seconds(0.3f);
  EXPECT_TRUE(ActionCinemaManager::canOpenUI());
  EXPECT_TRUE(hud->isUIShow());
}

}  // namespace
}  // namespace story_test
