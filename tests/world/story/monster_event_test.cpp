// Monster events: fired by the HP fraction, the AI state or both, once per life of the monster.
#include <string>

#include "combat/living/attack_attribute.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "engine/core/prefab.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/monster_data.hpp"
#include "world/story/monster_event.hpp"

namespace story_test {
namespace {

// The map each event in these tests unlocks; it is compared both with the broadcast's mapname and
// with the player's unlock list.
constexpr const char* kOpened = "Prefabs/map/Jungle_07";

// Each wolf carries one event that opens kOpened, with a limit of half its HP and the hurt state
// both filled in. Tests vary only the trigger, which decides which of the two conditions count,
// and read the result from opened.
class MonsterEventTest : public StoryWorld {
 protected:
  void SetUp() override {
    StoryWorld::SetUp();
    vorn::BroadcastCenter::addListener(vorn::Common::GameData::BROADCAST_MapOpen,
                                       vorn::listen(this, 2, [this](const std::string&, vorn::DataBundle* b) {
                                         // A broadcast without a bundle is kept as an empty
                                         // string, so it still counts as an announcement.
                                         opened.push_back(b ? b->getValue("mapname", "") : "");
                                       }));
  }
  // Undone in the reverse order of SetUp: the listener that captures this fixture goes first, then
  // the world beneath it.
  void TearDown() override {
    vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 2, {}));
    StoryWorld::TearDown();
  }
  MonsterEvent* wolfWithEvent(vorn::MonsterEvent_Trigger trigger) {
    engine::GameObject* obj = engine::instantiate("Prefabs/monster/Wolf", map->gameObject());
    obj->transform().setPosition({20, 20});
    wolf = obj->getComponent<Monster>();
    // The counter is static and never set back, so wolves made in one test or in later ones do not
    // share an id.
    static int uuid = 5000;
    wolf->m_md->m_uuid = uuid++;
    MonsterEvent* e = obj->addComponent<MonsterEvent>();
    e->m_trigger = trigger;
    e->m_Eventaction = MonsterEvent_Action_OpenMap;
    e->m_strData = kOpened;
    e->m_cheackedHpPecent = 0.5f;
    e->m_cheackedState = MonsterAI_State_hurt;
    // The event is configured before these frames, so it starts with its trigger and limits in
    // place. The member wolf now points to this newest monster.
    frames(2);
    return e;
  }
  // Goes through the monster's own damage handling instead of calling the event, then gives it a
  // frame to react.
  void hit(float damage) {
    AttackAttribute attr;
    attr.m_BaseDamage = damage;
    attr.m_AttackType = vorn::attack_typ_normal;
    wolf->Attacked(attr);
    frames(1);
  }

  Monster* wolf = nullptr;
  std::vector<std::string> opened;
};

TEST_F(MonsterEventTest, AnHpEventAtHalfOpensItsMapOnceAndIsGone) {
  MonsterEvent* e = wolfWithEvent(vorn::MonsterEvent_Trigger_hp);
  // The event destroys itself after firing, so the raw pointer must not be used once a frame has
  // passed. The reference can still be asked whether it is alive.
  engine::Ref<MonsterEvent> ref(e);
  e->onMonsetrHpChanged(0.6f);
  EXPECT_TRUE(opened.empty());
  // Exactly 0.5 already fires, so the limit is inclusive. The 0.3 that follows would qualify too,
  // but the event has fired by then.
  e->onMonsetrHpChanged(0.5f);
  e->onMonsetrHpChanged(0.3f);
  EXPECT_EQ(opened, std::vector<std::string>{kOpened});
  EXPECT_TRUE(PlayerData::isMapUnlocked(kOpened));
  frames(1);
  EXPECT_FALSE(ref);  // the event removed itself
}

TEST_F(MonsterEventTest, TheMonstersOwnReportsReachIt) {
  MonsterEvent* e = wolfWithEvent(vorn::MonsterEvent_Trigger_hp);
  const float hp = wolf->m_hp;
  hit(hp * 0.2f);
  EXPECT_TRUE(opened.empty());
  EXPECT_GT(e->m_curHpPecent, 0.5f);
  // Each blow is a fifth of the starting HP, read once before the first hit. The loop ends as soon
  // as the map opens, and after 10 blows at the latest.
  for (int i = 0; i < 10 && opened.empty(); ++i) hit(hp * 0.2f);
  EXPECT_EQ(opened, std::vector<std::string>{kOpened});
}

TEST_F(MonsterEventTest, AMapAlreadyOpenIsNotAnnouncedAgain) {
  PlayerData::m_curUnlockMap.push_back(kOpened);
  MonsterEvent* e = wolfWithEvent(vorn::MonsterEvent_Trigger_hp);
  e->onMonsetrHpChanged(0.1f);
  EXPECT_TRUE(opened.empty());
  // The event is used up even though nothing was broadcast: firing does not depend on the map
  // being new.
  EXPECT_TRUE(e->hasFired());
}

TEST_F(MonsterEventTest, AMixEventNeedsTheStateAndTheHpTogether) {
  MonsterEvent* e = wolfWithEvent(vorn::MonsterEvent_Trigger_mix);
  e->onMonsetrHpChanged(0.4f);  // low enough, but not hurt
  EXPECT_TRUE(opened.empty());
  // The 0.4 reported earlier was remembered, so the change of state alone completes the pair.
  e->OnMonsterStateChanged(MonsterAI_State_hurt);
  EXPECT_EQ(opened.size(), 1u);

  MonsterEvent* early = wolfWithEvent(vorn::MonsterEvent_Trigger_mix);
  // The first wolf has just unlocked this map, and an unlocked map is not announced again, so
  // without clearing the list the count would stay at 1.
  PlayerData::m_curUnlockMap.clear();
  early->OnMonsterStateChanged(MonsterAI_State_hurt);  // no HP report yet: the fraction is still 0
  // A fraction of 0 lies under the limit of 0.5, so the hurt state is enough by itself before any
  // HP report.
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(MonsterEventTest, AnEventWithoutAConditionNeverFires) {
  MonsterEvent* e = wolfWithEvent(vorn::MonsterEvent_Trigger_none);
  // Far more damage than the half an HP event waits for, and still nothing fires.
  hit(wolf->m_hp * 0.9f);
  EXPECT_FALSE(e->hasFired());
}

}  // namespace
}  // namespace story_test
