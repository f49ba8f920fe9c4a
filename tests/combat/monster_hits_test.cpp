// The chances a player's weapon gives a hit on a monster: burning on fire damage and a shock on
// electric damage, each a percent that is never reached at 0 and always at 100.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "combat/debuff/debuff_logic.hpp"
#include "combat/living/attack_attribute.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "tests/combat/combat_fixture.hpp"

using vorn::Common::GameData;

namespace combat_test {
namespace {

struct Chance {
  int fire;      // percent of burning on a fire hit
  int electric;  // percent of a shock on an electric hit
  bool burns;
  bool shocks;
};

// What the test lists print for a case.
void PrintTo(const Chance& c, std::ostream* os) { *os << c.fire << "% fire, " << c.electric << "% electric"; }

class MonsterHits : public CombatTest, public ::testing::WithParamInterface<Chance> {};

bool has(Monster* m, Debuff_type type) {
  for (DebuffLogic* d : m->gameObject()->getComponents<DebuffLogic>())
    if (d->BuffType() == type) return true;
  return false;
}

TEST_P(MonsterHits, TheWeaponsChancesAreExactPercents) {
  const Chance c = GetParam();
  spawnPlayer({0, 0});
  equip(kKnife);
  auto knife = std::dynamic_pointer_cast<vorn::Common::WeaponData>(*GameData::m_materialData.find(kKnife));
  knife->m_KangxingProbability = {c.fire, c.electric};
  Monster* wolf = spawnMonster("Prefabs/monster/Wolf", {3, 0});
  wolf->m_hp = wolf->m_curHp = 1e9f;
  run(0.1f);
  AttackAttribute attr;
  attr.setDamage(Kangxing_leixing_huo, 5);
  attr.setDamage(Kangxing_leixing_dian, 5);
  // A thousand hits: a chance of 0 that let one in a hundred through would show here.
  bool burned = false, shocked = false;
  for (int i = 0; i < 1000 && !(burned && shocked); ++i) {
    wolf->Attacked(attr);
    burned = burned || has(wolf, Debuff_type_huo);
    shocked = shocked || has(wolf, Debuff_type_dian);
    if (i % 50 == 49) frames(1);
  }
  EXPECT_EQ(burned, c.burns);
  EXPECT_EQ(shocked, c.shocks);
}

INSTANTIATE_TEST_SUITE_P(Percents, MonsterHits,
                         ::testing::Values(Chance{0, 0, false, false}, Chance{100, 0, true, false}, Chance{0, 100, false, true}),
                         [](const ::testing::TestParamInfo<Chance>& param) {
                           return "Fire" + std::to_string(param.param.fire) + "Electric" + std::to_string(param.param.electric);
                         });

}  // namespace
}  // namespace combat_test
