// The wolf's rush through the physics world: its body follows the skeleton's root, so the player
// in its way is hit on contact, once a rush, and a wall stops it where it stands.
#include <gtest/gtest.h>

#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/physics_layers.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/player_data.hpp"
#include "tests/combat/combat_fixture.hpp"
#include "world/maps/map_script.hpp"

namespace combat_test {
namespace {

class Rush : public CombatTest {
 protected:
  Monster* wolf = nullptr;
  void SetUp() override {
    CombatTest::SetUp();
    spawnPlayer({0, 0});
    wolf = spawnMonster("Prefabs/monster/Wolf", {0, 1.8f});
    wolf->m_activeDistance = -1;                           // it acts only when told to
    wolf->m_ai->m_defaultState = MonsterAI_State_standby;  // and stands where it was put
    wolf->m_AtkDistance2 = 0.9f;                           // bites nearer than this, rushes from farther
    run(0.2f);
  }
  engine::GameObject* skin() const { return wolf->m_spineRoot.get(); }
  engine::Vec2 drawnAt() const { return *wolf->m_spineAnimation->boneWorldPosition("root"); }
  // Starts its attack and runs until the rush has begun and ended; the frames it took.
  int rush() {
    wolf->m_ai->setCurState(MonsterAI_State_attack);
    int n = 0;
    while (n < 120 && wolf->m_rushAnimation.empty()) frames(1), ++n;
    EXPECT_EQ(wolf->AttackType(), attack_type_rush);
    float farthest = 0;
    while (n < 240 && !wolf->m_rushAnimation.empty()) {
      frames(1), ++n;
      // Mid-rush the body itself travels, and the skeleton is drawn on it, not ahead of it.
      farthest = std::max(farthest, 1.8f - wolf->transform().position().y);
      EXPECT_LT(engine::distance(drawnAt(), wolf->transform().position()), 0.1f) << "frame " << n;
    }
    EXPECT_GT(farthest, 0.3f);
    return n;
  }
};

TEST_F(Rush, TheBodyRunsIntoThePlayerWhoIsHitOnceOnContactAndNotSetSliding) {
  rush();
  EXPECT_EQ(attackEvents, 1);  // the touch, once: pressing on does not hit again
  EXPECT_LT(PlayerData::m_curHp, 100);
  EXPECT_LT(wolf->transform().position().y, 0.9f);  // it ran into the player's place
  EXPECT_EQ(skin()->transform().localPosition(), (engine::Vec2{0, 0}));
  // The push is over with the contact: neither body drifts on.
  EXPECT_EQ(wolf->gameObject()->getComponent<engine::Rigidbody2D>()->velocity(), (engine::Vec2{0, 0}));
  frames(2);
  EXPECT_EQ(player->gameObject()->getComponent<engine::Rigidbody2D>()->velocity(), (engine::Vec2{0, 0}));
}

TEST_F(Rush, AWallInTheWayEndsTheRushWhereTheBodyStandsAndTheWolfWaitsToAttackAgain) {
  engine::GameObject* wall = engine::createGameObject("wall", map->gameObject());
  wall->setTag("Map");
  wall->setLayer(engine::layers::nameToLayer("maplayer"));
  wall->transform().setPosition({0, 0.9f});
  wall->addComponent<engine::BoxCollider2D>()->setSize({4, 0.2f});
  frames(1);
  rush();
  EXPECT_EQ(attackEvents, 0);  // the player behind the wall is not reached
  EXPECT_FLOAT_EQ(PlayerData::m_curHp, 100);
  EXPECT_GT(wolf->transform().position().y, 1.2f);  // stopped at the wall, not through it
  EXPECT_EQ(skin()->transform().localPosition(), (engine::Vec2{0, 0}));
  EXPECT_EQ(wolf->m_ai->CurState(), MonsterAI_State_standby);
  EXPECT_EQ(wolf->m_ai->NextState(), MonsterAI_State_attack);
  EXPECT_EQ(wolf->AttackType(), attack_type_normal);
}

}  // namespace
}  // namespace combat_test
