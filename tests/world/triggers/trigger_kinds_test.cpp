// The simple trigger kinds: what each tells the game controller, what each does by itself, and
// the ones that are used up for good.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "tests/world/maps/support/world_fixture.hpp"
#include "world/maps/map_script.hpp"
#include "world/story/task_trigger.hpp"
#include "world/triggers/change_map.hpp"
#include "world/triggers/cinema_trigger.hpp"
#include "world/triggers/enable_ui_trigger.hpp"
#include "world/triggers/head_over_msg_trigger.hpp"
#include "world/triggers/object_enable_trigger.hpp"
#include "world/triggers/teammate_talk_trigger.hpp"
#include "world/triggers/teammate_trigger.hpp"
#include "world/triggers/work_bench_trigger.hpp"

namespace {

// A test places a trigger, crosses its edge with enter() and leave(), and reads what was
// delivered. Both helpers run exactly one frame, so a crossing yields its message before the
// helper returns.
class TriggerKinds : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    map = makeMap();
    // About 70.7 units from the origin, far outside the usual radius of 1, so placing a trigger
    // does not already enter it.
    movePlayer({50, 50});
  }
  // A trigger at the origin, set up by `set` before it wakes (as a map would), then started.
  template <class T, class Set>
  T* place(Set set, float radius = 1) {
    // The object is put together outside the scene and attached last, because the component wakes
    // on attaching and must find its fields filled by then. The frame afterwards lets it start.
    // The pointer returned does not own the trigger; tests of triggers that destroy themselves
    // keep it in an engine::Ref.
    engine::Scene& scene = engine::Scene::current();
    auto detached = scene.createDetached("trigger");
    auto* t = detached->addComponent<T>();
    // Set before the caller's function runs, so that function can still choose another radius.
    t->m_activedDistance = radius;
    set(*t);
    scene.attach(std::move(detached), map->gameObject());
    frames(1);
    return t;
  }
  template <class T>
  T* place() {
    return place<T>([](T&) {});
  }
  void enter() {
    movePlayer({0, 0});
    frames(1);
  }
  void leave() {
    movePlayer({50, 50});
    frames(1);
  }
  // Returns copies in order of delivery, from the whole record and not just since the last call. A
  // test that needs a fresh count clears deliveries first.
  std::vector<world_test::Delivery> ofType(int type) const {
    std::vector<world_test::Delivery> out;
    for (const auto& d : deliveries)
      if (d.get<int>("type") == type) out.push_back(d);
    return out;
  }
  MapScript* map = nullptr;
};

TEST_F(TriggerKinds, MapEntranceSendsItsDestinationOnBothEdges) {
  // The map name and position are fixed data of the entrance, so both messages must carry them
  // unchanged; what differs between entering and leaving is the flag.
  place<changeMap>([](changeMap& t) {
    t.m_nextMap = "Prefabs/map/Jungle_03";
    t.m_posIdx = 2;
    t.m_nextMapName = "key_not_in_the_table";
    t.m_showEntranceSwitch = true;
  });
  enter();
  leave();
  const auto sent = ofType(GameEvent_Trigger_mapEntrance);
  ASSERT_EQ(sent.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // Index 0 is the message from entering and index 1 the one from leaving. This kind reports the
    // edge under "visiable", which is why "active" must be absent.
    EXPECT_EQ(sent[i].get<bool>("visiable"), i == 0);
    EXPECT_FALSE(sent[i].has("active"));
    EXPECT_EQ(sent[i].get<std::string>("mapname"), "Prefabs/map/Jungle_03");
    EXPECT_EQ(sent[i].get<int>("pos"), 2);
    EXPECT_TRUE(sent[i].get<bool>("switch"));
    EXPECT_EQ(sent[i].get<std::string>("mapstrname"), "key_not_in_the_table");  // a missing key stays itself
  }
}

TEST_F(TriggerKinds, MapEntranceOpensByItsTaskAndUnlocksItsMapOnce) {
  // The two objects start in the states they should have for an open entrance, so the closed one
  // has to be switched on by the shut entrance itself.
  engine::GameObject* open = engine::createGameObject("shown when open");
  engine::GameObject* closed = engine::createGameObject("shown when closed");
  closed->setActive(false);
  auto entrance = [&](changeMap& t) {
    t.m_nextMap = "Prefabs/map/Jungle_04";
    t.isAddUnlockMap = true;
    t.m_completeTaskIdx = 7;
    t.m_activedbyEnable = open;
    t.m_activedbyDisable = closed;
  };
  // Task 7 is not complete yet: the entrance switches its own object off and adds nothing to the
  // unlocked maps.
  changeMap* shut = place<changeMap>(entrance);
  EXPECT_FALSE(shut->gameObject()->activeSelf());
  EXPECT_TRUE(closed->activeSelf());
  EXPECT_TRUE(PlayerData::m_curUnlockMap.empty());

  PlayerData::m_curCompleteTask = {7};
  // Two entrances with the same data are placed, as on two visits to the map. The list must still
  // hold the map once, not twice.
  for (int visit = 0; visit < 2; ++visit) place<changeMap>(entrance);
  EXPECT_EQ(PlayerData::m_curUnlockMap, std::vector<std::string>{"Prefabs/map/Jungle_04"});
  EXPECT_EQ(PlayerData::m_lastUnLockMap, "Prefabs/map/Jungle_04");
}

TEST_F(TriggerKinds, CinemaTriggerIsUsedUpOnceItsCinemaOpensUnlessItRepeats) {
  // The first pass uses trigger 11, which is used up, and the second trigger 12, which repeats.
  // Both numbers are looked up again after the loop.
  for (bool repeat : {false, true}) {
    CinemaTrigger* t = place<CinemaTrigger>([&](CinemaTrigger& c) {
      c.m_uuid = repeat ? 12 : 11;
      c.m_cinemaIdx = 5;
      c.m_isRepeat = repeat;
      c.m_directDisplay = false;  // the game controller only offers the HUD's button: the test plays it
    });
    enter();
    // The record also holds the messages of the first pass, so the latest one is examined.
    const auto sent = ofType(GameEvent_Trigger_cinema);
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(sent.back().get<bool>("active"));
    EXPECT_EQ(sent.back().get<int>("cinema"), 5);
    EXPECT_TRUE(sent.back().has("CinemaTrigger"));
    // The Ref turns empty when the trigger is destroyed, so it can be asked afterwards where the
    // plain pointer could not.
    engine::Ref<CinemaTrigger> ref(t);
    t->CinemaIsTrigged();
    t->CinemaIsTrigged();  // twice, as from the trigger's own broadcast and a button: harmless
    EXPECT_TRUE(ref) << "destroyed only at the end of the frame";
    frames(1);
    EXPECT_EQ(static_cast<bool>(ref), repeat);
    // The map keeps its own note of used-up numbers, apart from the object's life; that is what a
    // trigger placed later with the same number goes by.
    EXPECT_EQ(map->cheackCinemaTriggerEnable(repeat ? 12 : 11), repeat);
    // The repeating trigger survives and has to be removed by hand, before leave() moves the
    // player and would make it send a further message.
    if (ref) engine::destroy(ref->gameObject());
    leave();
  }
  // The used-up one destroys itself at the start of the next visit; the repeating one stays.
  engine::Ref<CinemaTrigger> again(place<CinemaTrigger>([](CinemaTrigger& c) { c.m_uuid = 11; }));
  frames(1);
  EXPECT_FALSE(again);
  EXPECT_TRUE(place<CinemaTrigger>([](CinemaTrigger& c) { c.m_uuid = 12; }));
}

TEST_F(TriggerKinds, OverHeadMessageSpeaksOnceAndIsGoneForGood) {
  // Held in a Ref from the start, because the trigger destroys itself within the frame run by
  // enter().
  engine::Ref<headOverMsgTrigger> t(place<headOverMsgTrigger>([](headOverMsgTrigger& h) {
    h.m_uuid = 4;
    h.m_isRepeat = false;
    h.m_msg = "Who goes there?";
  }));
  enter();
  EXPECT_FALSE(t) << "gone at the end of the frame it spoke in";
  leave();
  enter();
  // The player leaves and comes back before this, so a trigger that was still there would have
  // added two more messages to the one expected.
  const auto sent = ofType(GameEvent_Trigger_overHeadMsg);
  ASSERT_EQ(sent.size(), 1u) << "no leave from a trigger that is gone";
  EXPECT_TRUE(sent[0].get<bool>("active"));
  EXPECT_FALSE(map->cheackOverHeadTriggerEnable(4));
  // A new trigger with the used number 4 stands for the next visit. The map refuses the number, so
  // this trigger goes away without the player coming near.
  engine::Ref<headOverMsgTrigger> later(place<headOverMsgTrigger>([](headOverMsgTrigger& h) { h.m_uuid = 4; }));
  frames(1);
  EXPECT_FALSE(later);
}

TEST_F(TriggerKinds, RepeatingOverHeadMessageSpeaksOnEveryApproach) {
  // m_isRepeat is left alone here: repeating is what this kind does by default.
  place<headOverMsgTrigger>([](headOverMsgTrigger& h) { h.m_uuid = 5; });
  for (int i = 0; i < 3; ++i) {
    enter();
    leave();
  }
  // Three approaches with two edges each make 6 messages.
  EXPECT_EQ(ofType(GameEvent_Trigger_overHeadMsg).size(), 6u);
  EXPECT_TRUE(map->cheackOverHeadTriggerEnable(5));
}

TEST_F(TriggerKinds, CompanionTriggerAnnouncesItselfAndNeverOffersARecruitedCompanion) {
  TeammateTrigger* fresh = place<TeammateTrigger>([](TeammateTrigger& t) { t.m_teammatePrefab = "Prefabs/teammates/Ann"; });
  EXPECT_FALSE(fresh->isRecruited());
  enter();
  auto sent = ofType(GameEvent_Trigger_teammate);
  // The first message comes from the trigger's start inside place(), before the player is near;
  // the second comes from entering. They are told apart by "fun".
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].get<std::string>("fun"), "start");
  EXPECT_EQ(sent[1].get<std::string>("fun"), "OnAtived");
  EXPECT_FALSE(sent[1].has("active"));

  // Recruited since: on the next visit it still announces itself, then leaves the map, so a
  // controller that did not hear the announcement is never asked again.
  PlayerData::m_teammates = {"Prefabs/teammates/Ann"};
  // The first trigger must be gone before the second visit, and the record is emptied after it, so
  // that what is counted next comes from the new trigger.
  engine::destroy(fresh->gameObject());
  leave();
  deliveries.clear();
  engine::Ref<TeammateTrigger> again(place<TeammateTrigger>([](TeammateTrigger& t) { t.m_teammatePrefab = "Prefabs/teammates/Ann"; }));
  enter();
  EXPECT_FALSE(again);
  sent = ofType(GameEvent_Trigger_teammate);
  // The start is announced, but enter() adds nothing, because the trigger has already left or does
  // so before it can offer the companion.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get<std::string>("fun"), "start");

  // A temporary companion of the map (no template) is never "recruited".
  EXPECT_FALSE(place<TeammateTrigger>()->isRecruited());
}

// All four pairs of the two flags are run. Entering sets the target to toEnable, and leaving turns
// it back only with restore. For {true, true} the target goes off, on, off; for {true, false} it
// goes off, on and stays on.
TEST_F(TriggerKinds, ObjectSwitchActsAlone) {
  struct Case {
    bool toEnable, restore, afterEnter, afterLeave;
  };
  for (const Case& c : {Case{true, true, true, false}, Case{true, false, true, true}, Case{false, true, false, true},
                        Case{false, false, false, false}}) {
    engine::GameObject* target = engine::createGameObject("target");
    // The target starts in the opposite state, so the effect of entering is visible in every case.
    target->setActive(!c.toEnable);
    ObjectEnableTrigger* t = place<ObjectEnableTrigger>([&](ObjectEnableTrigger& o) {
      o.m_Object = target;
      o.m_toEnable = c.toEnable;
      o.m_reStateInDisActive = c.restore;
    });
    enter();
    EXPECT_EQ(target->activeSelf(), c.afterEnter);
    leave();
    EXPECT_EQ(target->activeSelf(), c.afterLeave);
    engine::destroy(t->gameObject());
  }
  // The switch works on its target directly, so the game controller must not have been told
  // anything.
  EXPECT_TRUE(deliveries.empty());
}

TEST_F(TriggerKinds, HudControlTriggerAndTheRestSpotMarker) {
  EnableUITrigger* t = place<EnableUITrigger>([](EnableUITrigger& e) {
    e.m_uiNodeName = "btn_Sleeping";
    // This value travels as "active_enable" and is the same on both edges, unlike "active", which
    // follows the player.
    e.activeForVisiable = false;
  });
  // The marker is added after the trigger has started, so the trigger has to look for its child at
  // the edge and cannot rely on what it found at the start.
  engine::GameObject* marker = engine::createGameObject("marker", t->gameObject());
  marker->setActive(false);
  enter();
  EXPECT_TRUE(marker->activeSelf());
  leave();
  EXPECT_FALSE(marker->activeSelf());
  const auto sent = ofType(GameEvent_Trigger_UINodeEnable);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].get<bool>("active"));
  EXPECT_FALSE(sent[1].get<bool>("active"));
  for (const auto& d : sent) {
    EXPECT_FALSE(d.get<bool>("active_enable"));
    EXPECT_EQ(d.get<std::string>("name"), "btn_Sleeping");
  }
}

TEST_F(TriggerKinds, AHudControlGoesWithTheMapThatShowedIt) {
  // The player rests in the bed and leaves by the world map: he never walks out of the rest
  // spot, its map just goes, and the rest button must not stay on the HUD of the next map.
  EnableUITrigger* t = place<EnableUITrigger>([](EnableUITrigger& e) { e.m_uiNodeName = "btn_Sleeping"; });
  enter();
  // The player is still inside and leave() is not called, so the second message has to come from
  // the trigger's own end. It must name the same control, or the HUD could not tell what to hide.
  engine::destroy(t->gameObject());
  frames(1);
  const auto sent = ofType(GameEvent_Trigger_UINodeEnable);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].get<bool>("active"));
  EXPECT_FALSE(sent[1].get<bool>("active"));
  EXPECT_EQ(sent[1].get<std::string>("name"), "btn_Sleeping");
}

TEST_F(TriggerKinds, CompanionTalkSendsItsObject) {
  place<TeammateTalkTrigger>();
  enter();
  leave();
  const auto sent = ofType(GameEvent_Trigger_teammateTalk);
  ASSERT_EQ(sent.size(), 2u);
  // The object is required on entering; for leaving, the test asks just for the flag.
  EXPECT_TRUE(sent[0].get<bool>("active") && sent[0].has("gameobject"));
  EXPECT_FALSE(sent[1].get<bool>("active"));
}

TEST_F(TriggerKinds, WorkbenchShowsItsLevelAndWakesItsTaskTrigger) {
  // The bench table is indexed by bench type. Four places are made so that index 3, the cooking
  // bench, exists, and that one gets a picture for each of the levels 0, 1 and 2.
  auto benches = std::make_shared<ControlBenchData>();
  benches->m_benches.resize(4);
  for (int level = 0; level < 3; ++level) {
    WorkBenchUpgrade u;
    u.m_Image = "ui/bench/cooking_" + std::to_string(level);
    benches->m_benches[3].m_upgradeData.push_back(u);
  }
  vorn::Common::GameData::m_controlBnechData = benches;
  // Level -1 means not built, so there is no entry in the upgrade list to take a picture from.
  PlayerData::WorkBenchLevel[3] = -1;

  engine::GameObject* icon = engine::createGameObject("icon");
  icon->addComponent<engine::SpriteRenderer>()->setSprite("ui/bench/cooking_0_icon");
  icon->setActive(false);
  TaskTrigger* task = nullptr;
  WorkBenchTrigger* bench = place<WorkBenchTrigger>([&](WorkBenchTrigger& w) {
    w.m_workBench = ControlBench_type_cooking;
    w.m_pointIcon = icon;
    // Renderer, fire and task trigger are added while the object is still detached, so the bench
    // finds them when it wakes. Fire and task trigger start switched off because building the
    // bench is what must turn them on.
    w.gameObject()->addComponent<engine::SpriteRenderer>();
    engine::createGameObject("Fire", w.gameObject())->setActive(false);
    task = w.gameObject()->addComponent<TaskTrigger>();
    task->setEnabled(false);
  });
  auto* sprite = bench->gameObject()->getComponent<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->sprite(), "") << "not built: no picture";
  EXPECT_FALSE(task->enabled());

  // Built (level 0), as the player record announces it.
  PlayerData::WorkBenchLevel[3] = 0;
  // The level was written straight into the record, so the test sends the notice itself. The bench
  // reacts during the call: the checks below run without a frame in between.
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_PlayerDataChanged,
                                   vorn::DataBundle::getDefaultBundle()->setValue("type", 2)->setValue("bench", 3));
  EXPECT_EQ(sprite->sprite(), "ui/bench/cooking_0");
  EXPECT_TRUE(task->enabled());
  EXPECT_TRUE(bench->gameObject()->findChild("Fire")->activeSelf());
  // This time no notice is sent. The bench must see the new level by itself within one frame and
  // move from picture 0 to picture 2, passing over level 1.
  PlayerData::WorkBenchLevel[3] = 2;
  frames(1);
  EXPECT_EQ(bench->curIndex, 2);
  EXPECT_EQ(sprite->sprite(), "ui/bench/cooking_2");

  enter();
  EXPECT_TRUE(icon->activeSelf());
  leave();
  EXPECT_FALSE(icon->activeSelf());
  const auto sent = ofType(GameEvent_Trigger_workbench);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].get<int>("benchidx"), 3);
  // The icon sent is the sprite set on the marker object, not the picture of the bench, which by
  // now shows level 2.
  EXPECT_EQ(sent[0].get<std::string>("icon"), "ui/bench/cooking_0_icon");
  EXPECT_FALSE(sent[1].has("icon"));
  // The table is static and would otherwise still be there for the tests that follow.
  vorn::Common::GameData::m_controlBnechData.reset();
}

}  // namespace
