// The player's fights as the sticks drive them: a charged melee chain on a wolf that the real
// "attacking1" event of the body animation delivers, and the bow with its shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/attack/attack_shoot_item.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/attack_logic.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "tests/combat/combat_fixture.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/monster_data.hpp"

using vorn::Common::GameData;

namespace combat_test {
namespace {

class MeleeChain : public CombatTest {
 protected:
  Monster* wolf = nullptr;
  void SetUp() override {
    CombatTest::SetUp();
    spawnPlayer({0, 0});
    equip(kKnife);
    wolf = spawnMonster("Prefabs/monster/Wolf", {0, 0.7f});
    wolf->m_activeDistance = -1;  // it fights back only once hit
    wolf->m_ai->m_defaultState = MonsterAI_State_standby;  // and stands where it was put
    wolf->m_def = {10, 0, 50};
    run(0.2f);
  }
  std::shared_ptr<Weapon> knife() const { return PlayerData::getCurBattleWeapon(); }
  // Presses the attack stick, holds it `charge` seconds and lets go.
  void strike(float charge) {
    player->AttackStickActive();
    run(charge);
    player->AcctackStickDisActive();
  }
};

TEST_F(MeleeChain, AChargedStrikeLandsOnTheAttackEventWithTheFormulaItsNumbersAndOneWear) {
  ASSERT_EQ(map->mMonsters.size(), 1u);  // it started on the map
  strike(0.6f);
  // Charged halfway: 10 + (30 - 10) * 0.5 = 20 cutting, against normal armour 10 (a = 8).
  EXPECT_NEAR(player->m_atkLogic->m_curDamage, 20, 0.2f);
  EXPECT_NEAR(wolf->m_curHp, 60, 0.01f);  // nothing lands before the animation's event
  run(0.3f);
  const float physical = player->m_atkLogic->m_curDamage * 80 / 88;
  EXPECT_NEAR(wolf->m_curHp, 60 - physical - 6 - 4, 0.01f);  // fire 6 and electric 4 unresisted
  EXPECT_EQ(knife()->getDurability(), 99);  // one hit, one use
  EXPECT_NEAR(control->m_naili, 100 - 0.6f * 2 - 10, 0.1f);  // the charge drains, the strike costs
  EXPECT_EQ(numbers("normalDamage"), std::vector<std::string>{"-" + std::to_string(static_cast<int>(physical))});
  EXPECT_EQ(numbers("fireDamage"), std::vector<std::string>{"-6"});
  EXPECT_EQ(numbers("leidianDamage"), std::vector<std::string>{"-4"});
  EXPECT_EQ(attackEvents, 1);
  EXPECT_EQ(shakes, std::vector<float>{0});  // the strike's shake, a strength the camera reads
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_hurt);
}

TEST_F(MeleeChain, AFullChargeKnocksBackThenTheHurtEndsAndTheWolfAttacksUntilItDies) {
  strike(1.3f);
  const engine::Vec2 before = wolf->transform().position();
  run(0.35f);  // the event, the 0.05 s slide
  const engine::Vec2 after = wolf->transform().position();
  EXPECT_NEAR(after.y - before.y, 0.5f, 0.05f);  // the knife's knock-back, away from the player
  EXPECT_TRUE(wolf->mIsInBeatBack);
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_hurt);
  run(0.45f);  // the knock-back delay of 0.4 s: hurtCmpt
  EXPECT_FALSE(wolf->mIsInBeatBack);
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_attack);
  // Strike on until it falls; its death is handed to the map.
  for (int i = 0; i < 8 && !map->mMonsters.empty(); ++i) {
    movePlayer(wolf->transform().position() - engine::Vec2{0, 0.7f});
    run(0.5f);
    strike(1.3f);
    run(0.5f);
  }
  ASSERT_TRUE(map->mMonsters.empty());  // its death is the map's
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_die);
  EXPECT_TRUE(wolf->m_md->m_isDie);
  EXPECT_FALSE(wolf->gameObject()->activeSelf());
  EXPECT_NE(std::find(dataTypes.begin(), dataTypes.end(), 6), dataTypes.end());  // a kill for the tasks
  EXPECT_NE(map->gameObject()->findChild("collectItem"), nullptr);             // the corpse with its loot
}

TEST_F(MeleeChain, CancellingMakesTheReleaseDoNothingAndStaminaGatesTheCharge) {
  player->AttackStickActive();
  run(0.3f);
  player->AttackCancel();
  player->AcctackStickDisActive();
  run(0.5f);
  EXPECT_FLOAT_EQ(wolf->m_curHp, 60);
  EXPECT_GT(control->m_naili, 99);  // a cancelled charge costs no strike
  // Out of stamina the charge stands still.
  player->AttackStickActive();
  run(0.3f);
  control->m_naili = 0;
  run(0.5f);
  EXPECT_NEAR(player->m_atkLogic->m_attackReadyTimeCount, 0.3f, 0.02f);
}

TEST_F(MeleeChain, AWeaponWithoutAChargeTimeChargesInTheDefaultTime) {
  equip(kRusty);
  EXPECT_FLOAT_EQ(player->m_atkLogic->MaxReadyTime(), 1.2f);  // not a division by zero
  strike(0.6f);
  EXPECT_NEAR(player->m_atkLogic->m_curDamage, 6, 0.1f);
}

class Bow : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    spawnPlayer({0, 0});
  }
  std::vector<AttackShootItem*> shots() { return app.scene().findObjectsOfType<AttackShootItem>(); }
};

TEST_F(Bow, WithoutArrowsThePressAsksForThemAndNoChargeStarts) {
  equip(kBow, 0);
  player->AttackStickActive();
  EXPECT_EQ(uiMessages, std::vector<std::string>{GameData::getMsgByKey(TextKey::key_needArrow)});
  EXPECT_FALSE(player->m_atkLogic->isInAttack());
}

TEST_F(Bow, OneShotFiresThreeArrowsWithinTheSpreadAndUsesOneArrow) {
  equip(kBow, 2);
  player->AttackStickActive();
  run(0.5f);  // half the 1 s charge: spread 30 - 0.5 * 20 = 20 degrees, 10 either side
  player->AcctackStickDisActive();
  run(0.25f);  // the "shoot" event of the remote attack
  const std::vector<AttackShootItem*> flying = shots();
  ASSERT_EQ(flying.size(), 3u);
  for (AttackShootItem* s : flying) {
    const float angle = std::atan2(s->m_dir.y, s->m_dir.x) * 180 / 3.14159265f - 90;
    EXPECT_LE(std::abs(angle), 10.5f);
    EXPECT_EQ(s->getAttacker(), player->gameObject());
  }
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 1);
  // Each flies to the end of its range and is gone.
  run(1.0f);
  EXPECT_TRUE(shots().empty());
}

TEST_F(Bow, AnArrowGoesWhenItHitsAMonster) {
  equip(kBow, 2);
  Monster* wolf = spawnMonster("Prefabs/monster/Wolf", {0, 2.5f});
  wolf->m_activeDistance = -1;
  wolf->m_ai->m_defaultState = MonsterAI_State_standby;
  run(0.2f);
  player->AttackStickActive();
  run(1.1f);
  player->AcctackStickDisActive();
  run(0.5f);
  EXPECT_LT(wolf->m_curHp, 60);  // at least the middle arrow of a full charge lands
  EXPECT_LT(shots().size(), 3u);
}

class BrokenBow : public Bow, public ::testing::WithParamInterface<int> {};

// With room in the bag the loaded arrows go there; what does not fit goes home, not astray.
TEST_P(BrokenBow, AtNoDurabilityTheBowBreaksAndItsArrowsAreKept) {
  PlayerData::m_bagData.m_capacity = GetParam();
  const int id = equip(kBow, 5);
  auto bow = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(id));
  bow->useWeapin(bow->getDurability() - 1);
  player->AttackStickActive();
  run(1.1f);
  player->AcctackStickDisActive();
  run(0.8f);  // the attack animation ends: the last point of durability is gone
  EXPECT_EQ(PlayerData::getUsedWeapon(0), -1);
  EXPECT_EQ(PlayerData::m_curUsedWpIdx, -1);
  EXPECT_EQ(PlayerData::m_curUsedBullet[0], -1);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 0);
  const int inBag = PlayerData::m_bagData.numOfMaterial(kArrow);
  EXPECT_EQ(inBag, GetParam() > 0 ? 4 : 0);
  EXPECT_EQ(inBag + playerMaterialManager::getMaterialNumByMaterialDataIdx(kArrow), 4);
  EXPECT_FALSE(playerMaterialManager::getMaterialById(id));
}

INSTANTIATE_TEST_SUITE_P(BagRoom, BrokenBow, ::testing::Values(10, 0));

TEST_F(Bow, TheShootEventWithoutAWeaponOrAShotFiresNothing) {
  equip(kBow, 1);
  player->m_bodyAnimation->state().setAnimation(0, "RemoteAtk", false);
  PlayerData::setCurUsedBulletNum(0, 0);
  run(0.3f);
  EXPECT_TRUE(shots().empty());
}

}  // namespace
}  // namespace combat_test
