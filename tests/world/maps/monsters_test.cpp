// The map's monsters: their records, respawn after real time, hour windows, deaths with their
// corpses and loot, and the nearest one in sight.
#include <gtest/gtest.h>

#include "combat/monsters/monster.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_layers.hpp"
#include "framework/clock/time_unit.hpp"
#include "engine/core/wall_clock.hpp"
#include "player/player_data.hpp"
#include "tests/world/maps/support/world_fixture.hpp"
#include "world/collect/collect_area.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/map_state_file.hpp"

namespace {

// Runs a map's handling of monsters against a wall clock and a game time that the tests set.
// monster builds one by hand, OnMonsterStart ties its record to the map's state, and OnMonsterDie
// marks that record dead with the current time. Since the state outlives the map, revisit can make
// a new map and a new monster with the same id, which then meets the old record. Each revisit
// replaces map and destroys the monsters below the old one, so earlier pointers must not be used
// after it.
class Monsters : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    map = makeMap("Field");
  }
  // Does not call OnMonsterStart, so a test can still set hour windows or loot before the map sees
  // the monster. The id must be in place by then, because the map finds the saved record by it.
  Monster* monster(int uuid, engine::Vec2 at = {}, float flushDelta = 60) {
    engine::GameObject* o = engine::createGameObject("wolf " + std::to_string(uuid), map->gameObject());
    o->transform().setPosition(at);
    auto* m = o->addComponent<Monster>();
    m->m_md->m_uuid = uuid;
    m->m_md->m_flushDelta = flushDelta;
    m->m_monsterName = "Wolf";
    m->m_monsternamekey = "t_Wolf";
    return m;
  }
  // Leaves the map and comes back: a new copy of the map and its monster, on the same state.
  Monster* revisit(int uuid, float flushDelta = 60) {
    engine::destroy(map->gameObject());
    frames(1);
    map = makeMap("Field");
    Monster* m = monster(uuid, {}, flushDelta);
    // The start may destroy a monster whose record is still dead. Callers that expect this hold
    // the result in a Ref and run a frame before they look at it.
    map->OnMonsterStart(*m);
    return m;
  }
  MapScript* map = nullptr;
};

TEST_F(Monsters, AMonsterStartedOnceIsSavedWithItsMap) {
  Monster* m = monster(7);
  map->OnMonsterStart(*m);
  ASSERT_EQ(map->m_mapData->m_monsterData.size(), 1u);
  EXPECT_EQ(map->m_mapData->m_monsterData[0], m->m_md) << "the map's record is the monster's own";
  EXPECT_EQ(map->mMonsters.size(), 1u);
}

TEST_F(Monsters, ADeadMonsterComesBackOnlyOnceItsDelayHasPassedInRealTime) {
  struct Case {
    const char* what;
    float flushDelta;
    double later;
    bool back;
  };
  // The delay counts as passed at exactly 60 s. With a delay of 0 or -1 the monster stays away
  // even after 1e7 s, about 115 days, so these values must not be treated as a delay that is
  // already over.
  const Case cases[] = {
      {"59.9 s of 60", 60, 59.9, false},
      {"60 s of 60", 60, 60.0, true},
      {"a day of 60", 60, 86400, true},
      {"never comes back (0)", 0, 1e7, false},
      {"never comes back (-1)", -1, 1e7, false},
  };
  for (const Case& c : cases) {
    // Every case uses id 1, so the record left by the previous case has to go. The clock goes back
    // to kNow for the same reason, as the last case moved it on.
    MapScript::clearCachedMapData();
    engine::wall_clock::pin(kNow);
    Monster* m = revisit(1, c.flushDelta);
    map->OnMonsterDie(*m, std::nullopt);
    EXPECT_TRUE(m->m_md->m_isDie);
    EXPECT_DOUBLE_EQ(m->m_md->m_dieTime, kNow);
    engine::wall_clock::pin(kNow + c.later);
    engine::Ref<Monster> back(revisit(1, c.flushDelta));
    frames(1);
    EXPECT_EQ(static_cast<bool>(back), c.back) << c.what;
    if (back) {
      // Coming back also resets the record, so the next visit does not find the old death again.
      EXPECT_FALSE(back->m_md->m_isDie) << c.what;
      EXPECT_EQ(back->m_md->m_dieTime, 0) << c.what;
    }
  }
}

TEST_F(Monsters, ADeadMonsterStaysDeadAfterTheGameIsClosed) {
  Monster* m = monster(3);
  map->OnMonsterStart(*m);
  map->OnMonsterDie(*m, std::nullopt);
  ASSERT_TRUE(MapScript::saveMapData());
  MapScript::clearCachedMapData();  // what a new run of the game starts with
  // 30 s is half of the default delay of 60. The cache is empty by now, so the death can only be
  // known from the file.
  engine::wall_clock::pin(kNow + 30);
  engine::Ref<Monster> again(revisit(3));
  frames(1);
  EXPECT_FALSE(again);
}

TEST_F(Monsters, TwoMonstersWithOneIdShareTheFirstRecord) {
  Monster* a = monster(-1);
  Monster* b = monster(-1);
  map->OnMonsterStart(*a);
  map->OnMonsterStart(*b);
  // The second monster gives up its own record for the one already stored under -1. A death of
  // either is therefore a death in the record of both.
  EXPECT_EQ(a->m_md, b->m_md);
  EXPECT_EQ(map->m_mapData->m_monsterData.size(), 1u);
}

TEST_F(Monsters, HourWindowsDoNotWrapPastMidnight) {
  struct Case {
    int up, down, hour;
    bool shown;
  };
  // Both bounds are inclusive. For 20 to 4 the hour would have to be at least 20 and at most 4, so
  // the monster is shown neither at 22 nor at 2. A -1 in one bound switches off the whole window:
  // with 6 and -1 it is shown even at 3.
  const Case cases[] = {{6, 18, 5, false}, {6, 18, 6, true}, {6, 18, 18, true}, {6, 18, 19, false},
                        {20, 4, 22, false}, {20, 4, 2, false}, {-1, 18, 3, true}, {6, -1, 3, true}};
  for (const Case& c : cases) {
    Monster* m = monster(1);
    m->m_showTimeLimiteUp = c.up;
    m->m_showTimeLimiteDown = c.down;
    // The minute is 59 so that only the whole hour can count: 18:59 is still inside a window that
    // ends at 18.
    TimeUnit::GameTime.AllTime = c.hour * 3600 + 59 * 60;
    EXPECT_EQ(map->checkMonsterShow(*m), c.shown) << c.up << "-" << c.down << " at " << c.hour;
    engine::destroy(m->gameObject());
  }
}

TEST_F(Monsters, AnHourWindowHidesAndShowsItsMonster) {
  TimeUnit::GameTime.AllTime = 3 * 3600;
  Monster* m = monster(1);
  m->m_showTimeLimiteUp = 6;
  m->m_showTimeLimiteDown = 18;
  map->OnMonsterStart(*m);
  EXPECT_FALSE(m->gameObject()->activeSelf());
  TimeUnit::GameTime.AllTime = 6 * 3600;
  // Hour 6 is the lower bound and already counts. The map must keep hidden monsters in its list,
  // or this call could not find them to show them again.
  map->updateTimeLimiteMonsterShow();
  EXPECT_TRUE(m->gameObject()->activeSelf());
}

TEST_F(Monsters, ADeathLeavesACorpseWithItsLootAndTellsTheTasks) {
  // The kill counts are static and would carry over from other tests.
  PlayerData::m_killEnemyNum.clear();
  // A known starting value: the corpse's loot takes the next id, 41, and the map's highest id
  // moves up with it.
  map->m_maxuuid = 40;
  Monster* m = monster(5, {3, 2});
  m->m_collectMaterialIdx = {16, 6};
  m->m_collectMaterialNum = {2, 1};
  map->OnMonsterStart(*m);
  deliveries.clear();
  map->OnMonsterDie(*m, std::nullopt);
  EXPECT_TRUE(map->mMonsters.empty());
  // The kill is counted under m_monsternamekey, not under the plain name "Wolf".
  EXPECT_EQ(PlayerData::getKillMonsterNum("t_Wolf"), 1);
  engine::GameObject* corpse = map->gameObject()->findChild("collectItem");
  ASSERT_TRUE(corpse);
  EXPECT_EQ(corpse->transform().position(), (engine::Vec2{3, 2}));
  auto* loot = corpse->getComponent<CollectArea>();
  ASSERT_TRUE(loot);
  EXPECT_EQ(loot->m_collectMaterialIdx, (std::vector<int>{16, 6}));
  EXPECT_EQ(loot->m_collectMaterialNum, (std::vector<int>{2, 1}));
  EXPECT_EQ(loot->m_uuid, 41);
  EXPECT_EQ(map->m_maxuuid, 41);
  EXPECT_EQ(loot->m_activedDistance, 1);
  EXPECT_EQ(loot->m_flushDelta, -1);
  EXPECT_EQ(loot->m_pointIcon.get(), corpse->findChild("spriteRender"));
  EXPECT_TRUE(corpse->findChild("showPickupObj"));
  EXPECT_EQ(loot->m_mapLogic.get(), map);
  EXPECT_EQ(map->m_mapData->m_CollectData.size(), 0u) << "a corpse's loot is not saved";
}

TEST_F(Monsters, TheNearestMonsterInSightIsTheTarget) {
  const int maplayer = engine::layers::nameToLayer("maplayer");
  ASSERT_GE(maplayer, 0);
  engine::GameObject* wall = engine::createGameObject("wall", map->gameObject());
  wall->setLayer(maplayer);
  wall->transform().setPosition({2, 0});
  // The wall stands around x = 2, across the straight line from the origin to behindWall at x = 3,
  // and clear of the line up to inSight.
  wall->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 4});
  Monster* behindWall = monster(1, {3, 0});
  Monster* inSight = monster(2, {0, 4});
  Monster* atTheLimit = monster(3, {-5, 0});
  Monster* hidden = monster(4, {0, -1});
  for (Monster* m : {behindWall, inSight, atTheLimit, hidden}) map->OnMonsterStart(*m);
  // Switched off only after its start, so the map knows it. At distance 1 it would win if inactive
  // monsters were not skipped.
  hidden->gameObject()->setActive(false);
  frames(1);
  // Within 5 of the origin, the hidden one at 1 and the one behind the wall at 3 drop out, and the
  // one at exactly 5 is too far, which leaves inSight at 4.
  EXPECT_EQ(map->getNearestMonsterToTarget({0, 0}, 5), inSight);
  EXPECT_EQ(map->getNearestMonsterToTarget({0, 0}, 4), nullptr) << "exactly at the distance is too far";
  EXPECT_EQ(map->getNearestMonsterToTarget({2.5f, 0}, 5), behindWall) << "from beyond the wall";
}

}  // namespace
