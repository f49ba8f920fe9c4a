// Running debuffs: their ticks, renewals, bleeding that stacks and the early end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/debuff/debuff_logic.hpp"
#include "combat/living/living_object.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace {

class Bearer : public LivingObject {
 public:
  std::vector<std::string> heard;
  void Burn(float d) override { heard.push_back("burn " + std::to_string(static_cast<int>(d))); }
  void Piosion(float d) override { heard.push_back("poison " + std::to_string(static_cast<int>(d))); }
  void blood(float d) override { heard.push_back("blood " + std::to_string(static_cast<int>(d))); }
  void IDebuffEnd(Debuff_type t) override { heard.push_back("end " + std::to_string(t)); }
};

class DebuffTest : public ::testing::Test {
 protected:
  engine::Application app;
  Bearer* bearer = engine::createGameObject("bearer")->addComponent<Bearer>();

  DebuffLogic* add(float delta, float damage, Debuff_type type) {
    auto* d = bearer->gameObject()->addComponent<DebuffLogic>();
    d->initData(bearer, delta, damage, type);
    return d;
  }
  // Frames of 0.1 s.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) app.step(0.1f);
  }
  size_t running() const { return bearer->gameObject()->getComponents<DebuffLogic>().size(); }
};

TEST_F(DebuffTest, PoisonTicksFiveTimesAndEnds) {
  add(5, 4, Debuff_type_du);
  seconds(5.2f);
  EXPECT_EQ(bearer->heard, (std::vector<std::string>{"poison 4", "poison 4", "poison 4", "poison 4", "poison 4", "end 1"}));
  EXPECT_EQ(running(), 0u);
}

TEST_F(DebuffTest, BurnRenewedWithLessDamageKeepsTheLargerAndRunsFromTheRenewal) {
  DebuffLogic* burn = add(5, 6, Debuff_type_huo);
  seconds(3.05f);
  burn->resetDelta(5, 2);
  EXPECT_FLOAT_EQ(burn->m_damage, 6);
  seconds(4.9f);  // 7.95 s: still burning, five seconds from the renewal are not over
  EXPECT_EQ(running(), 1u);
  seconds(0.2f);
  EXPECT_EQ(bearer->heard.back(), "end 0");
  // Ticks at 1 s intervals from the start, the rhythm not reset by the renewal.
  EXPECT_EQ(std::count(bearer->heard.begin(), bearer->heard.end(), "burn 6"), 8);
}

TEST_F(DebuffTest, FiveBleedsAddUpTheFirstFourAndEachRenewalTicksAtOnce) {
  DebuffLogic* bleed = add(7, 2, Debuff_type_liuxue);
  seconds(0.1f);
  for (int i = 0; i < 4; ++i) {
    bleed->resetDeltaByLiuxue(7, 3);
    seconds(0.1f);
  }
  EXPECT_FLOAT_EQ(bleed->m_damage, 2 + 3 * 3);  // the fifth application adds nothing
  EXPECT_FLOAT_EQ(bleed->m_curBuffNum, 5);
  ASSERT_EQ(bearer->heard.size(), 4u);  // one tick after each renewal
  EXPECT_EQ(bearer->heard.back(), "blood 11");
}

TEST_F(DebuffTest, ResetToZeroEndsAtTheNextStepWithoutAnotherTick) {
  DebuffLogic* shock = add(3, 0, Debuff_type_dian);
  seconds(0.5f);
  ASSERT_TRUE(shock->m_eft);  // the electric effect shows while it runs
  shock->resetDelta(0, 0);
  seconds(0.1f);
  EXPECT_EQ(bearer->heard, std::vector<std::string>{"end 2"});
  seconds(0.1f);
  EXPECT_EQ(running(), 0u);
}

TEST_F(DebuffTest, ADestroyedBearerTakesItsDebuffsAlong) {
  add(5, 4, Debuff_type_du);
  seconds(0.5f);
  engine::destroy(bearer->gameObject());
  seconds(2);  // nothing is called on the gone bearer
  EXPECT_TRUE(app.scene().findObjectsOfType<DebuffLogic>(true).empty());
}

}  // namespace
