// Attack zones: who is inside, event hits by name, contact hits once per window, solid zones
// apart from trigger zones, gone objects dropped, and the hit announced on the bus.
#include <gtest/gtest.h>

#include "combat/attack/attack_box.hpp"
#include "combat/living/attack_attribute.hpp"
#include "combat/living/attack_interface.hpp"
#include "engine/core/application.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {

class Target : public engine::Component, public AttackInterface {
 public:
  int hits = 0;
  float lastDamage = 0;
  void Attacked(const AttackAttribute& attr) override {
    ++hits;
    lastDamage = attr.m_BaseDamage;
  }
};

class AttackBoxTest : public ::testing::Test {
 protected:
  engine::Application app;

  attackBox* zone(const char* name, bool trigger, engine::Vec2 at) {
    engine::GameObject* obj = engine::createGameObject(name);
    obj->transform().setPosition(at);
    auto* box = obj->addComponent<engine::BoxCollider2D>();
    box->setSize({1, 1});
    box->setIsTrigger(trigger);
    auto* z = obj->addComponent<attackBox>();
    z->m_targetTag = {"Player"};
    AttackAttribute attr;
    attr.m_BaseDamage = 7;
    z->setBoxDamage(attr);
    return z;
  }
  Target* target(engine::Vec2 at, const char* tag = "Player") {
    engine::GameObject* obj = engine::createGameObject("target");
    obj->setTag(tag);
    obj->transform().setPosition(at);
    obj->addComponent<engine::Rigidbody2D>();
    obj->addComponent<engine::CircleCollider2D>()->setRadius(0.2f);
    return obj->addComponent<Target>();
  }
  void place(Target* t, engine::Vec2 at) {
    t->transform().setPosition(at);
    steps(3);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) app.step(0.02f);
  }
};

TEST_F(AttackBoxTest, AnEventHitsWhatIsInsideAZoneWhoseNameContainsIt) {
  attackBox* z = zone("monster_atk", true, {0, 0});
  Target* t = target({5, 0});
  target({0.2f, 0}, "Untagged");  // not a tag the zone hits
  steps(2);
  place(t, {0, 0});
  ASSERT_TRUE(z->isTargetInCollision(t->gameObject()));
  EXPECT_EQ(z->m_target.size(), 1u);
  EXPECT_EQ(t->hits, 0);  // coming in hits nothing while contact damage is off
  z->excuteDamageBox("bite");
  EXPECT_EQ(t->hits, 0);
  z->excuteDamageBox("atk");
  EXPECT_EQ(t->hits, 1);
  EXPECT_FLOAT_EQ(t->lastDamage, 7);
  place(t, {5, 0});
  EXPECT_FALSE(z->isTargetInCollision(t->gameObject()));
  z->excuteDamageBox("atk");
  EXPECT_EQ(t->hits, 1);
}

TEST_F(AttackBoxTest, ContactHitsOncePerWindowInSolidZonesAndNotInTriggerZones) {
  attackBox* solid = zone("body", false, {0, 0});
  attackBox* trigger = zone("claw", true, {0, 3});
  Target* a = target({0, 0.55f});
  Target* b = target({0, 3});
  steps(3);
  ASSERT_TRUE(solid->isTargetInCollision(a->gameObject()));
  ASSERT_TRUE(trigger->isTargetInCollision(b->gameObject()));
  // A rush switches solid zones on: what touches them is hit at once, the trigger zone waits.
  solid->setDamageByCollisionInCollider();
  trigger->setDamageByCollisionInCollider();
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(b->hits, 0);
  EXPECT_FALSE(trigger->m_excuteDamageByCollision);
  // A new contact is hit once more, then no more in the same window.
  place(a, {0, 3.0f + 5});
  place(a, {0, 0.55f});
  EXPECT_EQ(a->hits, 2);
  place(a, {0, 8});
  place(a, {0, 0.55f});
  EXPECT_EQ(a->hits, 2);
  // Events are ignored while contact damage is on; a new window allows new hits.
  solid->excuteDamageBox("body");
  EXPECT_EQ(a->hits, 2);
  solid->releaseCollisionDamage();
  solid->setDamageByCollisionInCollider();
  EXPECT_EQ(a->hits, 3);
  trigger->setDamageByCollisionInTrigger();
  EXPECT_EQ(b->hits, 1);
}

TEST_F(AttackBoxTest, GoneObjectsAreDroppedWhenTheListIsWalked) {
  attackBox* z = zone("atk", true, {0, 0});
  Target* t = target({0, 0});
  Target* u = target({0.3f, 0});
  steps(3);
  ASSERT_EQ(z->m_target.size(), 2u);
  u->gameObject()->setActive(false);  // leaves the world: its exit is heard
  steps(1);
  EXPECT_EQ(z->m_target.size(), 1u);
  engine::destroy(t->gameObject());
  z->excuteDamageBox("atk");  // still listed this frame, but its object is going
  EXPECT_EQ(t->hits, 0);
  EXPECT_TRUE(z->m_target.empty());
}

}  // namespace
