// Bodies and transforms agree; bodies go with their objects.
#include "engine/core/time.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace engine::testing {
namespace {

// At 0.02 s a frame, 50 frames carry velocity (2, 1) to (2, 1). A position written to the
// transform between steps must reach the body without costing it its velocity.
TEST_F(PhysicsTest, DynamicBodyMovesItsTransformAndFollowsATeleport) {
  Rigidbody2D* m = mover("m", {0, 0}, {2, 1});
  frames(50);  // one second
  EXPECT_NEAR(m->transform().position().x, 2, 1e-3f);
  EXPECT_NEAR(m->transform().position().y, 1, 1e-3f);
  m->transform().setPosition({-5, 0});
  frames(1);
  // This reads the body and not the transform, so it shows the teleport arrived there: one more
  // step from -5 gives -5 + 2 * 0.02 = -4.96.
  EXPECT_NEAR(m->position().x, -5 + 2 * kDt, 1e-3f);
  EXPECT_NEAR(m->velocity().x, 2, 1e-4f);
}

// The parent is both moved and turned, so a world position written as a local one would land
// somewhere other than (10, 1).
TEST_F(PhysicsTest, BodyOnAChildObjectWritesItsWorldPosition) {
  GameObject* parent = object("parent", {10, 0});
  parent->transform().setLocalRotation(90);
  GameObject* child = createGameObject("child", parent);
  child->addComponent<Rigidbody2D>()->setVelocity({0, 1});
  frames(50);
  EXPECT_NEAR(child->transform().position().x, 10, 1e-3f);
  EXPECT_NEAR(child->transform().position().y, 1, 1e-3f);
}

TEST_F(PhysicsTest, BodyTypesByVelocityAndPushing) {
  struct Case {
    RigidbodyType2D type;
    // The wall is 1 wide and centred at x = 1, so its face is at 0.5; a circle of radius 0.25
    // stops with its centre at 0.25. A kinematic body goes through to 1, a static one stays at 0.
    float xAfter;  // after one second at velocity 1 toward a wall at x = 0.5
  };
  const Case cases[] = {{RigidbodyType2D::Dynamic, 0.25f}, {RigidbodyType2D::Kinematic, 1.0f}, {RigidbodyType2D::Static, 0}};
  for (const Case& c : cases) {
    box("wall", {1, 0}, {1, 3}, false);
    Rigidbody2D* m = mover("m", {0, 0}, {0, 0});
    // The type is set before the velocity, so the velocity is given to a body that already has the
    // type under test.
    m->setBodyType(c.type);
    m->setVelocity({1, 0});
    frames(50);
    EXPECT_NEAR(m->transform().position().x, c.xAfter, 0.02f) << static_cast<int>(c.type);
    EXPECT_EQ(m->isKinematic(), c.type == RigidbodyType2D::Kinematic);
    // Each case builds its own wall and mover under the same names; leftovers would stand in the
    // way of the next case.
    app.scene().clear(false);
  }
}

TEST_F(PhysicsTest, MassDecidesTheVelocityOfAnImpulse) {
  Rigidbody2D* m = mover("m", {0, 0}, {0, 0});
  m->setMass(4);
  m->addForce({2, 0}, ForceMode2D::Impulse);
  // Impulse 2 over mass 4 gives 0.5, and it must be readable at once, before any frame is stepped.
  EXPECT_NEAR(m->velocity().x, 0.5f, 1e-4f);
  EXPECT_EQ(m->gravityScale(), 0);
  frames(10);
  EXPECT_NEAR(m->transform().position().y, 0, 1e-6f);  // no gravity from above
}

TEST_F(PhysicsTest, RotationWrittenUnlessFixed) {
  for (bool fixed : {false, true}) {
    Rigidbody2D* m = mover("m", {0, 0}, {0, 0});
    // mover() fixes the rotation by itself, so the free case has to switch that off explicitly.
    m->setFixedRotation(fixed);
    // Without drag the spin stays at 90 degrees a second, so one second turns the free body by 90.
    m->setAngularDrag(0);
    m->setAngularVelocity(90);
    frames(50);
    EXPECT_NEAR(m->transform().rotation(), fixed ? 0 : 90, 0.5f) << fixed;
    app.scene().clear(false);
  }
}

TEST_F(PhysicsTest, StaticColliderFollowsItsTransform) {
  BoxCollider2D* zone = box("zone", {0, 0}, {1, 1}, true);
  listen(zone->gameObject());
  mover("m", {5, 0}, {0, 0});
  // The zone ends at x = 0.5 and the mover rests at 5, so nothing may be heard yet.
  frames(2);
  EXPECT_TRUE(log.empty());
  // The zone has no Rigidbody2D; moving its transform alone must carry the shape along, and one
  // step must be enough to find the mover there.
  zone->transform().setPosition({5, 0});
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone trigger enter m"}));
}

TEST_F(PhysicsTest, BodyGoesWithItsObject) {
  listen(box("zone", {0, 0}, {4, 4}, true)->gameObject());
  Rigidbody2D* m = mover("m", {0, 0}, {0, 0});
  frames(1);
  // The zone counts too: a collider without a Rigidbody2D still has a body in the world.
  EXPECT_EQ(physics().bodyCount(), 2);
  destroy(m->gameObject());
  frames(1);
  EXPECT_EQ(physics().bodyCount(), 1);
  EXPECT_EQ(without("stay"), (std::vector<std::string>{"zone trigger enter m", "zone trigger exit m"}));
  // A pair left behind would go on adding stay lines, so an unchanged size over two more frames
  // shows that it is gone.
  const size_t heard = log.size();
  frames(2);
  EXPECT_EQ(log.size(), heard);
}

TEST_F(PhysicsTest, RemovingTheBodyLeavesItsCollidersStanding) {
  Rigidbody2D* m = mover("m", {0, 0}, {1, 0});
  auto* circle = m->gameObject()->getComponent<CircleCollider2D>();
  // Only the Rigidbody2D is destroyed; the object and its circle live on.
  destroy(m);
  frames(1);  // the body still moves in the frame of its destruction
  const float x = circle->transform().position().x;
  frames(10);
  EXPECT_EQ(circle->attachedRigidbody(), nullptr);
  EXPECT_TRUE(circle->inWorld());
  // Compared exactly, without a tolerance: once its body is gone the collider may not drift at
  // all.
  EXPECT_EQ(circle->transform().position().x, x);
  EXPECT_TRUE(circle->overlapPoint({x + 0.2f, 0}));
}

TEST_F(PhysicsTest, BodyAddedAfterItsColliderTakesItOver) {
  GameObject* o = object("o", {0, 0});
  auto* circle = o->addComponent<CircleCollider2D>();
  ASSERT_EQ(circle->attachedRigidbody(), nullptr);
  auto* body = o->addComponent<Rigidbody2D>();
  // The collider changes over as soon as the body is added, with no frame between. The count of 1
  // below shows that the body it had on its own was replaced and not kept beside the new one.
  EXPECT_EQ(circle->attachedRigidbody(), body);
  EXPECT_EQ(physics().bodyCount(), 1);
}

TEST_F(PhysicsTest, UnsimulatedBodyLeavesItsContacts) {
  listen(box("zone", {0, 0}, {4, 4}, true)->gameObject());
  Rigidbody2D* m = mover("m", {0, 0}, {0, 0});
  frames(1);
  m->setSimulated(false);
  frames(1);
  EXPECT_EQ(log.back(), "zone trigger exit m");
  // (1.9, 1.9) is inside the zone, whose half size is 2, but out of reach of the circle of radius
  // 0.25. The same answer at the origin means the unsimulated circle is not found there.
  EXPECT_EQ(physics().overlapPoint({0, 0}), physics().overlapPoint({1.9f, 1.9f}));  // only the zone
  m->setSimulated(true);
  frames(1);
  EXPECT_EQ(log.back(), "zone trigger enter m");
}

TEST_F(PhysicsTest, PausedGameStepsNoPhysics) {
  Rigidbody2D* m = mover("m", {0, 0}, {1, 0});
  Time::setTimeScale(0);
  frames(20);
  EXPECT_EQ(m->transform().position().x, 0);
  // The time scale is static and would outlast this test. The check above is an EXPECT, which does
  // not return on failure, so this line still runs.
  Time::setTimeScale(1);
}

}  // namespace
}  // namespace engine::testing
