// A monster's life as the player comes and goes: asleep beyond its wake radius, awake and
// wandering, noticing, chasing, attacking, paused by a cut-scene, sent back when the player
// leaves, asleep again; a boss reports its battles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "combat/monsters/boss_logic.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/paths.hpp"
#include "engine/host/analytics.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_data.hpp"
#include "tests/combat/combat_fixture.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/monster_data.hpp"

namespace combat_test {
namespace {

class MonsterLife : public CombatTest {
 protected:
  std::vector<MonsterAI_State> states;
  Monster* track(Monster* m) {
    m->m_ai->addStateChangedListener([this](MonsterAI_State s) { states.push_back(s); });
    return m;
  }
  bool seen(MonsterAI_State s) const { return std::find(states.begin(), states.end(), s) != states.end(); }
  // Runs until the state is reached, at most `limit` seconds.
  bool runUntil(Monster* m, MonsterAI_State s, float limit) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (m->m_ai->CurState() == s) return true;
      frames(1);
    }
    return m->m_ai->CurState() == s;
  }
};

TEST(WakeRadius, ComesFromTheScreenInStepsOf200Pixels) {
  monsterAI::setScreenSize(960, 540);
  EXPECT_NEAR(monsterAI::m_cameraActviveDis(), 6.97f, 0.01f);
  monsterAI::setScreenSize(1920, 1080);
  EXPECT_NEAR(monsterAI::m_cameraActviveDis(), 12.80f, 0.01f);
  monsterAI::setScreenSize(960, 540);
}

TEST_F(MonsterLife, SleepsWakesWandersNoticesChasesAttacksPausesGoesBackAndSleeps) {
  spawnPlayer({25, 10});
  Monster* wolf = track(spawnMonster("Prefabs/monster/Wolf", {10, 10}));
  run(0.5f);
  EXPECT_TRUE(wolf->m_ai->m_disActivebyDistance);  // 15 units off: asleep
  EXPECT_TRUE(states.empty());

  movePlayer({16.5f, 10});  // inside R (6.97), outside its notice distance (4)
  frames(2);
  EXPECT_FALSE(wolf->m_ai->m_disActivebyDistance);
  EXPECT_EQ(states.front(), MonsterAI_State_wander);
  ASSERT_TRUE(runUntil(wolf, MonsterAI_State_standby, 6));  // the walk ends in a pause
  EXPECT_FALSE(wolf->m_ai->getIsActive());

  movePlayer({13.5f, 10});  // within 4: it notices and runs at the player
  ASSERT_TRUE(runUntil(wolf, MonsterAI_State_zhiuji, 1));
  EXPECT_TRUE(wolf->m_ai->getIsActive());
  ASSERT_TRUE(runUntil(wolf, MonsterAI_State_attack, 4));
  // From a little off it rushes; up close its bite's "attacking" event strikes through "atk".
  const float hpBefore = PlayerData::m_curHp;
  for (int i = 0; i < 300 && PlayerData::m_curHp >= hpBefore; ++i) frames(1);
  EXPECT_LT(PlayerData::m_curHp, hpBefore);
  ASSERT_TRUE(runUntil(wolf, MonsterAI_State_attack, 4));

  // A cut-scene pauses it: no state change is taken, the attack's end included.
  map->gameObject()->broadcastMessage("setPause", true);
  const size_t changes = states.size();
  run(1.5f);
  EXPECT_EQ(states.size(), changes);
  map->gameObject()->broadcastMessage("setPause", false);
  EXPECT_NE(wolf->m_ai->CurState(), MonsterAI_State_attack);

  movePlayer({30, 10});  // out of R: back to the spawn point, then asleep
  frames(2);
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_back);
  for (int i = 0; i < 600 && !wolf->m_ai->m_disActivebyDistance; ++i) frames(1);
  EXPECT_TRUE(wolf->m_ai->m_disActivebyDistance);
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_standby);
  EXPECT_LT(engine::distance(wolf->transform().position(), {10, 10}), 0.3f);
  EXPECT_FALSE(wolf->m_ai->getIsActive());

  movePlayer({16, 10});
  frames(2);
  EXPECT_FALSE(wolf->m_ai->m_disActivebyDistance);
}

TEST_F(MonsterLife, AMonsterGoingBackWithNoWayToItsSpawnPointEndsItsWalkOnTheNextFrame) {
  spawnPlayer({12, 10});
  Monster* wolf = track(spawnMonster("Prefabs/monster/Wolf", {10, 10}));
  wolf->m_activeDistance = -1;
  run(0.5f);
  ASSERT_FALSE(wolf->m_ai->m_disActivebyDistance);
  wolf->m_ai->m_srcPosistion = {200, 200};  // far off the walkable ground: no way leads there
  movePlayer({30, 30});                     // out of its wake radius: it goes back
  frames(1);
  ASSERT_EQ(wolf->m_ai->CurState(), MonsterAI_State_back);
  frames(2);
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_standby);  // it gave up where it stands
  EXPECT_TRUE(wolf->m_ai->m_disActivebyDistance);              // and sleeps, the player being far
}

TEST_F(MonsterLife, AHitWakesAMonsterThatNeverNoticesAndAHurtPausedByACutSceneEndsOnResume) {
  spawnPlayer({11, 10});
  Monster* wolf = track(spawnMonster("Prefabs/monster/Wolf", {10, 10}));
  wolf->m_activeDistance = -1;
  run(1);
  EXPECT_FALSE(wolf->m_ai->getIsActive());
  AttackAttribute attr;
  attr.m_BaseDamage = 5;
  attr.m_AttackType = vorn::attack_typ_normal;
  states.clear();
  wolf->Attacked(attr);
  // Not yet in battle: the hurt is announced twice (the wake and the hit).
  EXPECT_EQ(std::count(states.begin(), states.end(), MonsterAI_State_hurt), 2);
  EXPECT_TRUE(wolf->m_ai->getIsActive());
  map->gameObject()->broadcastMessage("setPause", true);
  run(1.5f);  // the hurt animation ends while nothing may change
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_hurt);
  map->gameObject()->broadcastMessage("setPause", false);
  EXPECT_NE(wolf->m_ai->CurState(), MonsterAI_State_hurt);
}

TEST_F(MonsterLife, ABossReportsTheStartAndTheEndOfItsBattle) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("combat_boss_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::paths::setDataDir(dir);
  std::filesystem::remove(engine::host::Analytics::logFile());
  engine::createGameObject("sdk")->addComponent<talkingDataSdk>();
  spawnPlayer({16, 10});
  auto* boss = dynamic_cast<BossLogic*>(track(spawnMonster("Prefabs/monster/Casius", {10, 10})));
  ASSERT_NE(boss, nullptr);
  boss->m_runawayByHpPecent = 1;  // it flees at once, so its flight can be given up
  run(0.5f);
  movePlayer({14, 10});
  ASSERT_TRUE(runUntil(boss, MonsterAI_State_runaway, 1));
  movePlayer({10, 30});  // farther than three notice distances: the flight is given up
  run(0.2f);
  std::ifstream in(engine::host::Analytics::logFile());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Boss开始战斗:" + boss->m_monsterName), std::string::npos);
  EXPECT_NE(text.str().find("boss脱战:" + boss->m_monsterName), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace combat_test
