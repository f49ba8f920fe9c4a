// What the game controller makes of the map triggers and of the changes of the player record,
// as the triggers and the record announce them.
#include <gtest/gtest.h>

#include <string>

#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "tests/world/control/control_fixture.hpp"
#include "world/control/game_control.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/light_point_2d.hpp"
#include "world/maps/map_script.hpp"
#include "world/story/task_check.hpp"
#include "world/triggers/head_over_msg_trigger.hpp"
#include "world/triggers/teammate_trigger.hpp"

using namespace control_test;
using vorn::DataBundle;
using vorn::Common::GameData;

namespace {

// The test's content has no such template, so the roster's attempt to make it ends in the log line
// that the fixture records.
constexpr const char* kAnn = "Prefabs/teammates/Ann";

// Every test starts from a running game at home and sends the announcements itself, so no player
// has to walk into a trigger.
class Dispatch : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    playAtHome();
  }
  // A component on a new object of the current map, started.
  template <class T>
  T* placed(const std::string& name) {
    // The map is looked up at each call, so after a journey the object belongs to the new map.
    engine::GameObject* o = engine::createGameObject(name, control->m_mapScript->gameObject());
    auto* t = o->addComponent<T>();
    // The component starts here, before the caller sets its fields, so its start sees the default
    // values.
    frames(1);
    return t;
  }
  // The tests check the outcome right after this call, without a frame between, so they rely on
  // the listeners running within it.
  static void distanceEvent(DataBundle* bundle) {
    vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_DistanceEvent, bundle);
  }
  // The "fun" value tells the controller which moment is meant: "start" when the trigger starts,
  // "OnAtived" when the player reaches it.
  static DataBundle* companionEvent(TeammateTrigger* t, const char* fun) {
    return DataBundle::getDefaultBundle()->setValue("type", GameEvent_Trigger_teammate)->setValue("fun", fun)->setValue("obj", t);
  }
  static size_t bubblesOn(engine::GameObject* speaker) {
    size_t n = 0;
    // A bubble waiting to be destroyed is still a child until the frame ends. It is left out, or a
    // replaced bubble would be counted together with its successor.
    for (size_t i = 0; i < speaker->childCount(); ++i)
      if (speaker->child(i)->getComponent<TalkOverHead>() && !speaker->child(i)->isDestroyQueued()) ++n;
    return n;
  }
  engine::GameObject* player() const { return control->m_playerControl->gameObject(); }
};

// Both events arrive in the same frame, while the trigger still exists. The second must add
// neither a name to the record nor a request to the roster.
TEST_F(Dispatch, ACompanionIsRecruitedOnceHoweverOftenThePlayerComesBack) {
  auto* trigger = placed<TeammateTrigger>("Ann");
  trigger->m_teammatePrefab = kAnn;
  // The reference turns empty once the object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::GameObject> object(trigger->gameObject());
  distanceEvent(companionEvent(trigger, "OnAtived"));
  distanceEvent(companionEvent(trigger, "OnAtived"));  // the same delivery again, before the trigger goes
  EXPECT_EQ(PlayerData::m_teammates, (std::vector<std::string>{kAnn}));
  EXPECT_EQ(roster().made, (std::vector<std::string>{kAnn}));
  frames(1);
  EXPECT_FALSE(object);  // recruited: the trigger is gone
}

// The name is in the record before the event, so the trigger must go away without the roster being
// asked to make the companion again.
TEST_F(Dispatch, ARecruitedCompanionsTriggerGoesWhenItStarts) {
  PlayerData::m_teammates = {kAnn};
  auto* trigger = placed<TeammateTrigger>("Ann");
  trigger->m_teammatePrefab = kAnn;
  engine::Ref<engine::GameObject> object(trigger->gameObject());
  distanceEvent(companionEvent(trigger, "start"));
  frames(1);
  EXPECT_FALSE(object);
  EXPECT_TRUE(roster().made.empty());
}

// All the listed tasks are needed: with 5 alone nobody joins. The refused visit must leave the
// trigger usable, because the second event uses the same one.
TEST_F(Dispatch, ACompanionWaitsForItsTasks) {
  auto* trigger = placed<TeammateTrigger>("Bo");
  trigger->m_teammatePrefab = "Prefabs/teammates/Bo";
  trigger->m_cmptTaskidx = {5, 6};
  PlayerData::m_curCompleteTask = {5};
  distanceEvent(companionEvent(trigger, "OnAtived"));
  EXPECT_TRUE(PlayerData::m_teammates.empty());
  PlayerData::m_curCompleteTask = {5, 6};
  distanceEvent(companionEvent(trigger, "OnAtived"));
  EXPECT_EQ(PlayerData::m_teammates, (std::vector<std::string>{"Prefabs/teammates/Bo"}));
}

// Lists 3 and 4 belong to the unfinished outcome and lists 1 and 2 to the finished one. In each
// pair the first is switched on and the second off.
TEST_F(Dispatch, ATaskCheckSwitchesTheListsOfItsOutcome) {
  auto* check = placed<TaskCheck>("check");
  engine::GameObject* lists[4];
  for (int i = 0; i < 4; ++i) {
    lists[i] = engine::createGameObject("target" + std::to_string(i + 1), control->m_mapScript->gameObject());
    // Every object starts in the opposite state to the one its outcome gives it, so each switch
    // can be seen.
    lists[i]->setActive(i % 2 == 1);  // 1 and 3 start off, 2 and 4 on
  }
  check->m_targetObject1 = {lists[0]};
  check->m_targetObject2 = {lists[1], nullptr};  // a missing object is passed over
  check->m_targetObject3 = {lists[2]};
  check->m_targetObject4 = {lists[3]};
  check->m_cmptTasks = {7};
  auto announce = [&] {
    distanceEvent(DataBundle::getDefaultBundle()
                      ->setValue("type", GameEvent_Trigger_TaskCheck)
                      ->setValue("active", true)
                      ->setValue("TaskCheck", check));
  };
  // Task 7 is not done yet: list 3 goes on and list 4 off, while list 1 stays off as it began.
  announce();
  EXPECT_FALSE(lists[0]->activeSelf());
  EXPECT_TRUE(lists[2]->activeSelf());
  EXPECT_FALSE(lists[3]->activeSelf());
  PlayerData::m_curCompleteTask = {7};
  // With task 7 done the same check takes the other branch: list 1 goes on and list 2 off, past
  // the null entry.
  announce();
  EXPECT_TRUE(lists[0]->activeSelf());
  EXPECT_FALSE(lists[1]->activeSelf());
}

// With no m_parent the bubble hangs on the player; once one is set, the same trigger speaks over
// that object.
TEST_F(Dispatch, ASpeechTriggerSpeaksOverItsSpeakerOrThePlayer) {
  auto* trigger = placed<headOverMsgTrigger>("sign");
  trigger->m_msg = "Mind the tide.";
  engine::GameObject* speaker = engine::createGameObject("old man", control->m_mapScript->gameObject());
  auto speak = [&] {
    distanceEvent(DataBundle::getDefaultBundle()->setValue("type", GameEvent_Trigger_overHeadMsg)->setValue("active", true)->setValue("Trigger", trigger));
  };
  speak();
  EXPECT_EQ(bubblesOn(player()), 1u);
  trigger->m_parent = speaker;
  speak();
  EXPECT_EQ(bubblesOn(speaker), 1u);
}

// Level 0 means just built and any speech is for that alone; level 1 is an upgrade and stays
// silent. A bench number outside the range must be ignored.
TEST_F(Dispatch, OnlyAWorkbenchJustBuiltHasAWordToSay) {
  auto built = [&](int bench) {
    vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged, DataBundle::getDefaultBundle()
                                                                                ->setValue("type", 2)
                                                                                ->setValue("bench", bench));
  };
  PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, 1);  // an upgrade
  built(0);
  EXPECT_EQ(bubblesOn(player()), 0u);
  built(7);  // no such bench
  EXPECT_EQ(bubblesOn(player()), 0u);
  PlayerData::setWorkBenchLevel(ControlBench_type_sewing, 0);  // just built
  built(1);
  EXPECT_EQ(bubblesOn(player()), 1u);
  // The first bubble may still be a child at this point, queued for destruction, which is why
  // bubblesOn leaves such children out.
  built(1);  // a second word replaces the first
  EXPECT_EQ(bubblesOn(player()), 1u);
}

// The range of 1.257 becomes 125.7 hundredths and is cut to 125, not rounded to 126. The hole
// follows the lamp's object and closes when the light is announced as inactive.
TEST_F(Dispatch, ALightPointOpensAHoleOfItsRangeInHundredths) {
  travel("Prefabs/map/Forest");  // a field map: the darkness is open there
  auto* light = placed<LightPoint2D>("lamp");
  light->m_lightRange = 1.257f;
  auto announce = [&](bool active) {
    distanceEvent(DataBundle::getDefaultBundle()->setValue("type", GameEvent_Trigger_lihgt)->setValue("active", active)->setValue("LightPoint", light));
  };
  auto* dark = engine::Scene::current().findObjectOfType<DarkEffect>();
  ASSERT_NE(dark, nullptr);
  announce(true);
  // An ASSERT, because the lines below read the first item and must not run on an empty list.
  ASSERT_EQ(dark->_items.size(), 1u);
  EXPECT_EQ(dark->_items[0].radius, 125);  // the fraction dropped
  EXPECT_EQ(dark->_items[0].target.get(), light->gameObject());
  announce(false);
  EXPECT_TRUE(dark->_items.empty());
}

// Sends the event that recruits Ann in the first test, but with the controller set back to its
// initial state, where it must have no effect.
TEST_F(Dispatch, NothingIsHeardBeforePlayRuns) {
  auto* trigger = placed<TeammateTrigger>("Ann");
  trigger->m_teammatePrefab = kAnn;
  control->m_gameState = Game_State_init;
  distanceEvent(companionEvent(trigger, "OnAtived"));
  EXPECT_TRUE(PlayerData::m_teammates.empty());
  // Play is set running again, so the teardown meets the controller in its usual state.
  control->m_gameState = Game_State_runing;
}

}  // namespace
