// A companion on the field: it follows its spot faster the further it lags, with a new path every
// half second; picks monsters within 5 units in free battle and strikes them; gives up a fight
// 10 units from its spot; a stun wears off; defeat saves its record and hides it.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/monsters/monster.hpp"
#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_data.hpp"
#include "combat/teammates/teammate_file.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "engine/core/time.hpp"
#include "tests/combat/teammates/teammate_fixture.hpp"

namespace teammates_test {
namespace {

class TeammateBody : public TeammateTest {
 protected:
  // A following companion `d` units right of its spot beside the player at the origin.
  TeammateLogic* follower(float d) {
    spawnPlayer({0, 0});
    TeammateLogic* tl = spawnMate(spot() + engine::Vec2{d, 0}, "");
    tl->m_follower = player->gameObject();
    tl->m_active = true;
    return tl;
  }
  static engine::Vec2 spot() { return {-0.3f, -0.3f}; }
  Monster* wolf(engine::Vec2 at) {
    Monster* m = spawnMonster("Prefabs/monster/Wolf", at);
    frames(1);
    return m;
  }
};

TEST_F(TeammateBody, FollowsFasterTheFurtherItLagsWithANewPathEveryHalfSecond) {
  TeammateLogic* tl = follower(1.5f);
  tl->mBattleSatte = TeammateLogic::FollowState_follow;
  const std::pair<float, float> speeds[] = {{1.2f, 1.16f}, {1.5f, 2.6f}, {2.0f, 5}, {4, 5}};
  for (const auto& [lag, speed] : speeds) {
    for (int i = 0; i < 4; ++i) {  // held at the distance across a physics step
      tl->transform().setPosition(spot() + engine::Vec2{lag, 0});
      frames(1);
    }
    EXPECT_EQ(tl->m_teamState, TeammateLogic::TeammateState_follow) << lag;
    EXPECT_NEAR(tl->m_navAgent->maxSpeed, speed, 1e-3) << lag;
  }
  // The player walks on: the companion takes a new path to its moving spot twice a second.
  int paths = 0;
  engine::Vec2 last = tl->m_navAgent->destination();
  for (int i = 0; i < 120; ++i) {
    movePlayer({i * 0.05f, 0});
    frames(1);
    if (engine::distance(tl->m_navAgent->destination(), last) > 1e-4f) {
      ++paths;
      last = tl->m_navAgent->destination();
    }
  }
  EXPECT_GE(paths, 3);
  EXPECT_LE(paths, 5);
  EXPECT_LT(engine::distance(tl->position(), tl->followSpot()), 2.5f);
}

TEST_F(TeammateBody, PicksMonstersWithinFiveUnitsAndDropsTheFightTenFromItsSpot) {
  for (const auto& [gap, chased] : {std::pair{4.9f, true}, {5.1f, false}}) {
    TeammateLogic* tl = follower(0);
    Monster* m = wolf(tl->position() + engine::Vec2{0, gap});
    frames(1);
    EXPECT_EQ(tl->m_attackTarget.get() == m->gameObject(), chased) << gap;
    EXPECT_EQ(tl->m_teamState == TeammateLogic::TeammateState_toAttack, chased) << gap;
    engine::destroy(m->gameObject());
    engine::destroy(tl->gameObject());
    engine::destroy(player->gameObject());
    frames(1);
  }
  TeammateLogic* tl = follower(0);
  Monster* m = wolf(tl->position() + engine::Vec2{0, 3});
  frames(1);
  ASSERT_EQ(tl->m_attackTarget.get(), m->gameObject());
  movePlayer(tl->position() + engine::Vec2{-9.4f, 0.3f});  // its spot 9.7 away: still fighting
  frames(1);
  EXPECT_EQ(tl->m_attackTarget.get(), m->gameObject());
  movePlayer(tl->position() + engine::Vec2{-10.0f, 0.3f});  // 10.3 away
  frames(1);
  EXPECT_FALSE(tl->m_attackTarget);
  EXPECT_EQ(tl->m_teamState, TeammateLogic::TeammateState_follow);
}

TEST_F(TeammateBody, StrikesAtOnceThenWaitsItsAttackDelay) {
  TeammateLogic* tl = follower(0);
  Monster* m = wolf(tl->position() + engine::Vec2{0, 0.9f});
  const float full = m->CurHP();
  std::vector<float> strikes;  // times the wolf lost HP
  float hp = full;
  for (int i = 0; i < 180 && m->CurHP() > 0; ++i) {
    tl->transform().setPosition(m->transform().position() + engine::Vec2{0, -0.9f});
    movePlayer(tl->position() - spot());
    frames(1);
    if (m->CurHP() < hp) strikes.push_back(static_cast<float>(i) / 60);
    hp = m->CurHP();
  }
  ASSERT_GE(strikes.size(), 2u);
  EXPECT_LT(strikes[0], 0.5f);  // the first strike comes at once
  EXPECT_GT(strikes[1] - strikes[0], 0.8f);
}

TEST_F(TeammateBody, AStunWearsOffAndDefeatSavesTheRecordAndHidesIt) {
  TeammateLogic* tl = follower(0);
  tl->Dizzy();
  run(1.4f);
  EXPECT_EQ(tl->m_teamState, TeammateLogic::TeammateState_dazzy);
  run(0.2f);
  EXPECT_EQ(tl->m_teamState, TeammateLogic::TeammateState_standby);

  TeammateLogic* brawler = spawnMate({5, 5}, kBrawler);
  data(brawler)->record().m_curHp = 5;
  AttackAttribute blow;
  blow.m_BaseDamage = 5;
  brawler->Attacked(blow);
  EXPECT_FALSE(brawler->gameObject()->activeSelf());
  const auto saved = TeammateFile::load(slot + "/Brawler.dat");
  ASSERT_EQ(saved.status, TeammateFile::Loaded::Status::Read);
  EXPECT_EQ(saved.record.m_curHp, 0);
}

}  // namespace
}  // namespace teammates_test
