// The chances a player's weapon gives a hit on a monster: burning on fire damage and a shock on
// electric damage, each a percent that is never reached at 0 and always at 100; and a stun,
// which holds the monster for its time through the hurt of the hit, and not while it attacks.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "combat/debuff/debuff_logic.hpp"
#include "combat/living/attack_attribute.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "engine/core/time.hpp"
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

// A knife that always stuns, and a wolf that never notices the player standing in its reach.
class Stun : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    spawnPlayer({10.6f, 10});
    equip(kKnife);
    knife = std::dynamic_pointer_cast<vorn::Common::WeaponData>(*GameData::m_materialData.find(kKnife));
    knife->m_buffType = {0, 1};
    knife->m_buffProbability = {0, 100};
    wolf = spawnMonster("Prefabs/monster/Wolf", {10, 10});
    wolf->m_hp = wolf->m_curHp = 1e9f;
    wolf->m_activeDistance = -1;
    wolf->m_ai->m_defaultState = MonsterAI_State_standby;
    wolf->m_ai->addStateChangedListener([this](MonsterAI_State s) {
      if (s == MonsterAI_State_attack && firstAttack < 0) firstAttack = static_cast<float>(engine::Time::time());
    });
    run(0.5f);
    attr.m_BaseDamage = 5;
    attr.m_AttackType = vorn::attack_typ_normal;
  }
  bool stars() const { return wolf->m_xuanyunTx || wolf->gameObject()->findChild("eft_xuanyun"); }

  std::shared_ptr<vorn::Common::WeaponData> knife;
  Monster* wolf = nullptr;
  AttackAttribute attr;
  float firstAttack = -1;
};

TEST_F(Stun, AStunHeldThroughTheHurtForItsTimeThenTheWolfAttacksWithoutItsStars) {
  ASSERT_NE(wolf->m_ai->CurState(), MonsterAI_State_attack);
  const float hit = static_cast<float>(engine::Time::time());
  wolf->Attacked(attr);
  EXPECT_TRUE(stars());
  run(1.0f);
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_dizzy);
  EXPECT_TRUE(stars());
  EXPECT_LT(firstAttack, 0);
  run(1.0f);
  ASSERT_GE(firstAttack, 0);  // the player stands in its reach
  EXPECT_GE(firstAttack - hit, 1.5f - 1e-3f);
  EXPECT_LT(firstAttack - hit, 1.6f);
  EXPECT_FALSE(stars());
}

TEST_F(Stun, AHitDuringTheStunKeepsItAndAStunRolledDuringAnAttackIsNone) {
  wolf->Attacked(attr);
  run(0.8f);
  knife->m_buffProbability = {0, 0};
  wolf->Attacked(attr);  // hurt again, not stunned anew: the stun keeps its own end
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_hurt);
  run(0.5f);
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_dizzy);
  run(0.3f);
  EXPECT_FALSE(stars());
  ASSERT_GE(firstAttack, 0);
  for (int i = 0; i < 120 && wolf->m_ai->CurState() != MonsterAI_State_attack; ++i) frames(1);
  ASSERT_EQ(wolf->m_ai->CurState(), MonsterAI_State_attack);
  knife->m_buffProbability = {0, 100};
  wolf->Attacked(attr);
  EXPECT_FALSE(stars());
  EXPECT_NE(wolf->m_ai->CurState(), MonsterAI_State_dizzy);
}

}  // namespace
}  // namespace combat_test
