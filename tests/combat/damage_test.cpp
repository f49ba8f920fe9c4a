// The damage formula, the spacing of damage numbers and the HP bar.
#include <gtest/gtest.h>

#include "combat/living/attack_attribute.hpp"
#include "combat/living/hp_logic.hpp"
#include "combat/living/living_object.hpp"
#include "combat/monsters/monster.hpp"
#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/world/world_text.hpp"

namespace {

// One row of the armour table: the attack kind, its base damage, the three armour values and the
// physical damage expected.
struct Case {
  vorn::attack_type kind;
  float base;
  TripleValues defence;
  float physical;
};

// The expected values follow base * 80 / (a + 80), where a is the first armour value above zero
// times a weight for the attack kind. Armour 20 at weight 1 gives 100 * 80 / 100 = 80. In the
// cutting row 10 comes first, so the 50 behind it is ignored and a is 10 * 0.8 = 8.
TEST(DamageFormula, OnlyTheFirstArmourClassAboveZeroCountsWeightedForTheAttackKind) {
  const Case cases[] = {
      {vorn::attack_typ_normal, 100, {20, 0, 0}, 80},                 // a = 20
      {vorn::attack_typ_normal, 100, {0, 0, 40}, 100 * 80.0f / 140},  // a = 40 * 1.5
      {vorn::attack_typ_cuting, 100, {10, 0, 50}, 100 * 80.0f / 88},  // normal slot only: a = 8
      {vorn::attack_typ_hit, 100, {0, 10, 0}, 100 * 80.0f / 95},      // a = 10 * 1.5
      {vorn::attack_typ_arrow, 100, {0, 0, 10}, 100 * 80.0f / 95},    // a = 10 * 1.5
      {vorn::attack_typ_bullet, 100, {30, 0, 0}, 100 * 80.0f / (30 * 0.67f + 80)},
      {vorn::attack_typ_fish, 100, {50, 50, 50}, 100},                // armour ignored
      {vorn::attack_type_none, 100, {50, 50, 50}, 100},
      {vorn::attack_typ_normal, 100, {0, 0, 0}, 100},
  };
  for (const Case& c : cases) {
    AttackAttribute attr;
    attr.m_AttackType = c.kind;
    attr.m_BaseDamage = c.base;
    // Resistances are zero and only slot 0, the physical part, is compared; the elements have
    // their own test.
    EXPECT_FLOAT_EQ(attr.calculateDamage(c.defence, {0, 0, 0})[0], c.physical) << "kind " << c.kind;
  }
}

TEST(DamageFormula, ElementsAreResistedOnlyByAPositiveResistance) {
  AttackAttribute attr;
  // Each element takes a different path: fire meets a positive resistance, poison a negative one,
  // and electric carries a damage below zero.
  attr.setDamage(Kangxing_leixing_huo, 20);
  attr.setDamage(Kangxing_leixing_du, 20);
  attr.setDamage(Kangxing_leixing_dian, -5);
  // The result puts physical damage first, so each element sits one slot after its place in the
  // resistance triple.
  const std::array<float, 4> d = attr.calculateDamage({0, 0, 0}, {50, -10, 50});
  EXPECT_FLOAT_EQ(d[1], 10);   // 20 * 50 / 100
  EXPECT_FLOAT_EQ(d[2], 20);   // a negative resistance does nothing
  EXPECT_FLOAT_EQ(d[3], -5);   // no damage passes through as it is
  EXPECT_FLOAT_EQ(attr.m_ElementDamage[0], 20);  // the record is not changed
}

class Creature : public LivingObject {};

class DamageNumbers : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the application exists before the
  // creature is made in it. Keep this order.
  engine::Application app;
  Creature* creature = engine::createGameObject("creature")->addComponent<Creature>();
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (auto* t : app.scene().findObjectsOfType<engine::WorldText>()) out.push_back(t->text());
    return out;
  }
  // Steps of 0.05 s, so 20 frames make one second while the time scale is 1.
  void frames(int n) {
    for (int i = 0; i < n; ++i) app.step(0.05f);
  }
};

// The 7 is asked for 0.1 s after the 12 and is held back. After 0.15 s of waiting there are still
// two numbers, after 0.25 s there are three. The element number passes the same spacing without
// delay.
TEST_F(DamageNumbers, APlainNumberTooSoonAfterAnotherWaitsWhileAnElementNumberShowsAtOnce) {
  frames(10);  // half a second into play
  creature->showDamage(12, {0, 0, -5}, "Prefabs/normalDamage", false);
  frames(2);   // 0.1 s later
  creature->showDamage(7, {0, 0, -5}, "Prefabs/normalDamage", false);
  creature->showDamage(3, {0, 0, -5}, "Prefabs/fireDamage", true);
  EXPECT_EQ(shown(), (std::vector<std::string>{"-12", "-3"}));
  frames(3);
  EXPECT_EQ(shown().size(), 2u);
  frames(2);   // 0.2 s after it was held back
  EXPECT_EQ(shown().size(), 3u);
  frames(30);  // each rises for a second and is gone
  EXPECT_TRUE(shown().empty());
}

TEST_F(DamageNumbers, TheSpacingRunsOnTheGamesClockWhichStopsWithTheGame) {
  frames(10);
  creature->showDamage(12, {0, 0, -5}, "Prefabs/normalDamage", false);
  // From here game time stands still while frames go on, so the 7 counts as coming at the same
  // moment as the 12.
  engine::Time::setTimeScale(0);
  frames(20);  // a second of real time with the game stopped
  creature->showDamage(7, {0, 0, -5}, "Prefabs/normalDamage", false);
  EXPECT_EQ(shown(), (std::vector<std::string>{"-12"}));  // still too soon after the first
  // A number already held back waits on the game clock too: another second of frames does not
  // release it.
  frames(20);
  EXPECT_EQ(shown().size(), 1u);
  engine::Time::setTimeScale(1);
  // A quarter of a second of game time is enough to release the 7 but not to end the 12, whose
  // life also stood still, so both are visible.
  frames(5);
  EXPECT_EQ(shown().size(), 2u);
}

TEST_F(DamageNumbers, NothingForZeroAndTheSpacingClockStays) {
  // Moves the clock off 0; otherwise an untouched mLastShowDamageTime could not be told from one
  // set to the current time.
  frames(10);
  creature->showDamage(0, {0, 0, 0}, "Prefabs/normalDamage", false);
  EXPECT_EQ(creature->mLastShowDamageTime, 0);
  creature->showDamage(5, {0, 0, 0}, "Prefabs/missing_template", false);  // shows nothing
  frames(1);
  EXPECT_TRUE(shown().empty());
}

TEST(HpBar, FillFollowsTheFractionAndNeverDividesByZero) {
  engine::Application app;
  engine::GameObject* bar = engine::instantiate("Prefabs/monster/Wolf")->findChild("hp");
  // An assertion, not an expectation, because the next line uses the pointer.
  ASSERT_NE(bar, nullptr);
  auto* hp = bar->getComponent<HPLogic>();
  hp->updateHpPecent(30, 60);
  EXPECT_FLOAT_EQ(hp->m_hpBar->transform().localScale().x, 0.5f);
  EXPECT_EQ(hp->m_HpText->text(), "30");
  // A maximum of 0 gives no fraction, so the bar must keep the 0.5 from the call before.
  hp->updateHpPecent(10, 0);
  EXPECT_FLOAT_EQ(hp->m_hpBar->transform().localScale().x, 0.5f);
}

}  // namespace

namespace {

// The template asks for 0 HP and the monster comes out with 1. Taking 0.5 then reports 0.5 / 1 =
// 0.5, where a maximum of 0 would have no usable fraction.
TEST(MonsterTemplate, AMonsterWithoutHpGetsOneSoItsBarAndEventsStayNumbers) {
  engine::Application app;
  auto prefab = engine::prefabs::parse("ghost", R"({"name": "Ghost", "components": [{"type": "Monster", "m_hp": 0}]})");
  ASSERT_TRUE(prefab);
  auto* ghost = engine::instantiate(*prefab)->getComponent<Monster>();
  EXPECT_FLOAT_EQ(ghost->m_hp, 1);
  // Starts at a value no HP fraction has, so the last check also shows that the callback ran.
  float fraction = -1;
  ghost->addHpChanged([&](float f) { fraction = f; });
  ghost->Piosion(0.5f);
  EXPECT_FLOAT_EQ(fraction, 0.5f);
}

}  // namespace
