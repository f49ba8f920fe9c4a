// Monsters' choice of attack by distance, with the shipped templates and skeletons: inside the
// first range a monster attacks at all; inside the second it strikes, beyond it it shoots or
// throws. What it fires flies from the muzzle or hand straight at the player it faces.
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>

#include "combat/attack/attack_shoot_item.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "engine/core/game_object.hpp"
#include "player/player_data.hpp"
#include "tests/combat/combat_fixture.hpp"

namespace combat_test {
namespace {

struct Attacker {
  const char* prefab;
  float distance;
  const char* animation;  // the attack it plays from there
  bool fires;             // a shot or a bomb is made
};

// What the test lists print for a case.
void PrintTo(const Attacker& a, std::ostream* os) { *os << a.prefab << " at " << a.distance; }

class AttackChoice : public CombatTest, public ::testing::WithParamInterface<Attacker> {};

TEST_P(AttackChoice, TheMonsterAttacksFromWhereItStandsAndHurtsThePlayer) {
  const Attacker a = GetParam();
  spawnPlayer({0, 0});
  Monster* m = spawnMonster(a.prefab, {0, a.distance});
  m->m_ai->m_defaultState = MonsterAI_State_standby;  // it stands where it was put
  std::set<std::string> played;
  bool fired = false;
  for (int i = 0; i < 5 * 60 && PlayerData::m_curHp == 100; ++i) {
    frames(1);
    if (engine::TrackEntryPtr cur = m->m_spineAnimation->state().current(0)) played.insert(cur->animationName());
    fired = fired || !app.scene().findObjectsOfType<AttackShootItem>().empty();
  }
  EXPECT_TRUE(played.count(a.animation)) << a.prefab << " never played " << a.animation;
  EXPECT_EQ(fired, a.fires);
  EXPECT_LT(PlayerData::m_curHp, 100) << a.prefab << " never hurt the player";
}

INSTANTIATE_TEST_SUITE_P(Shipped, AttackChoice,
                         ::testing::Values(Attacker{"Prefabs/monster/Bandit", 3.0f, "shoot", true},
                                           Attacker{"Prefabs/monster/Mutant", 2.5f, "throw", true},
                                           Attacker{"Prefabs/monster/Mutant", 0.5f, "attack", false},
                                           Attacker{"Prefabs/monster/Wolf", 0.5f, "attack", false}),
                         [](const ::testing::TestParamInfo<Attacker>& param) {
                           const std::string prefab = param.param.prefab;
                           return prefab.substr(prefab.rfind('/') + 1) + "_" + param.param.animation;
                         });

}  // namespace
}  // namespace combat_test
