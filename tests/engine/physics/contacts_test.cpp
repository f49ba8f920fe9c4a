// Enter, stay and exit calls: their order, and what happens when a listener destroys or
// disables things while it is being told.
#include "tests/engine/physics/physics_fixture.hpp"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, BodyPassingThroughTriggerHearsEnterStayExitInOrder) {
  BoxCollider2D* zone = box("zone", {0, 0}, {1, 1}, true);
  listen(zone->gameObject());
  listen(mover("mover", {-2, 0}, {5, 0})->gameObject());

  // The mover covers 0.1 a frame and touches the zone when its centre is at -0.75, after about 13
  // frames; 60 leave ample room.
  const int enterFrame = framesUntil("zone trigger enter mover", 60);
  // An ASSERT, because the code below reads the last two log lines and needs them to exist.
  ASSERT_GT(enterFrame, 0);
  // Enter comes alone in its step, the collider that was in the world first told first; stays
  // follow from the next step on.
  EXPECT_EQ(log, (Lines{"zone trigger enter mover", "mover trigger enter zone"}));
  frames(1);
  EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines{"zone trigger stay mover", "mover trigger stay zone"}));

  ASSERT_GT(framesUntil("zone trigger exit mover", 60), 0);
  EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines{"zone trigger exit mover", "mover trigger exit zone"}));
  // Cleared so that the next check sees only what is said after the exit, which must be nothing.
  log.clear();
  frames(5);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, MovingFromOneZoneIntoAnotherExitsBeforeEntering) {
  listen(box("a", {0, 0}, {1, 1}, true)->gameObject());
  listen(box("b", {5, 0}, {1, 1}, true)->gameObject());
  Rigidbody2D* m = mover("mover", {0, 0}, {0, 0});
  // Two frames let the mover enter zone a before the log is emptied, so only the effects of the
  // jump are compared.
  frames(2);
  log.clear();
  m->transform().setPosition({5, 0});
  frames(1);
  // The jump ends one pair and starts another within a single step; the exit has to be told first.
  EXPECT_EQ(without("stay"), (Lines{"a trigger exit mover", "b trigger enter mover"}));
}

TEST_F(PhysicsTest, SolidBodiesHearCollisionsNotTriggers) {
  listen(box("wall", {0, 0}, {1, 4}, false)->gameObject());
  Rigidbody2D* m = mover("mover", {-2, 0}, {5, 0});
  listen(m->gameObject());
  ASSERT_GT(framesUntil("wall collision enter mover", 60), 0);
  frames(10);
  // The wall stops it at its face: centre at -0.5 - 0.25.
  EXPECT_NEAR(m->transform().position().x, -0.75f, 0.02f);
  // Each line names its kind of call, so nothing may be left once the collision lines are taken
  // out: a solid pair makes no trigger calls.
  EXPECT_EQ(without("collision").size(), 0u);
}

TEST_F(PhysicsTest, ObjectDestroyedInItsCallbackHearsNothingMoreAndTheOtherSideHearsExit) {
  BoxCollider2D* zone = box("zone", {0, 0}, {1, 1}, true);  // made first: its side is told first
  ContactLog* zoneLog = listen(zone->gameObject());
  Rigidbody2D* m = mover("mover", {-1, 0}, {5, 0});
  listen(m->gameObject());
  // The Ref turns false once the object is gone, so it can be asked after the raw pointer m may no
  // longer be used.
  Ref<GameObject> doomed(m->gameObject());
  zoneLog->react = [&](const std::string& call, Collider2D& other) {
    // This runs while the enter is still being told, after the zone's line is logged and before
    // the mover's side has its turn.
    if (call == "trigger enter") destroy(other.gameObject());
  };

  ASSERT_GT(framesUntil("zone trigger enter mover", 60), 0);
  EXPECT_FALSE(doomed);  // gone at the end of that frame
  // The mover has no line at all: it was destroyed before its turn came. The zone, which did hear
  // the enter, also gets the matching exit.
  EXPECT_EQ(log, (Lines{"zone trigger enter mover", "zone trigger exit mover"}));
  EXPECT_EQ(physics().bodyCount(), 1);
  // Neither the body nor the pair may outlive the object, or later steps would go on telling the
  // zone about it.
  EXPECT_EQ(physics().contactPairCount(), 0);
  frames(3);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTest, ListenerDestroyingItsOwnObjectOnEnterIsSafe) {
  BoxCollider2D* zone = box("zone", {0, 0}, {1, 1}, true);
  ContactLog* zoneLog = listen(zone->gameObject());
  listen(mover("mover", {-1, 0}, {5, 0})->gameObject());
  zoneLog->react = [&](const std::string& call, Collider2D&) {
    // Here the side that is told first destroys itself, so its own listener is the one that goes
    // away in the middle of the telling.
    if (call == "trigger enter") destroy(zoneLog->gameObject());
  };
  ASSERT_GT(framesUntil("mover trigger exit zone", 60), 0);
  // The mover still hears its enter and then the exit, while the destroyed zone hears no exit of
  // its own.
  EXPECT_EQ(without("stay"), (Lines{"zone trigger enter mover", "mover trigger enter zone", "mover trigger exit zone"}));
}

TEST_F(PhysicsTest, DisablingTheOtherColliderInEnterEndsThePairAtOnce) {
  BoxCollider2D* zone = box("zone", {0, 0}, {1, 1}, true);
  ContactLog* zoneLog = listen(zone->gameObject());
  Rigidbody2D* m = mover("mover", {-1, 0}, {5, 0});
  listen(m->gameObject());
  zoneLog->react = [&](const std::string& call, Collider2D& other) {
    // Unlike destroying, disabling leaves the object and its listener alive, so the mover's
    // silence comes from its collider leaving the world.
    if (call == "trigger enter") other.setEnabled(false);
  };
  ASSERT_GT(framesUntil("zone trigger enter mover", 60), 0);
  // The mover was dropped before its side was told: it hears neither enter nor exit.
  EXPECT_EQ(log, (Lines{"zone trigger enter mover", "zone trigger exit mover"}));
  frames(3);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTest, DisablingAndEnablingAColliderExitsAndEntersAgain) {
  listen(box("zone", {0, 0}, {2, 2}, true)->gameObject());
  Rigidbody2D* m = mover("mover", {0, 0}, {0, 0});
  auto* circle = m->gameObject()->getComponent<CircleCollider2D>();
  frames(1);
  ASSERT_EQ(log, (Lines{"zone trigger enter mover"}));
  circle->setEnabled(false);
  // No frame is stepped in between: the exit is told from within setEnabled(false).
  EXPECT_EQ(log.back(), "zone trigger exit mover");
  frames(2);
  EXPECT_EQ(log.size(), 2u);
  circle->setEnabled(true);
  // Enabling works differently from disabling: the enter is looked for only after a step has found
  // the overlap again.
  frames(1);
  EXPECT_EQ(log.back(), "zone trigger enter mover");
}

TEST_F(PhysicsTest, ResizingAColliderKeepsItsContactsWithoutNewCalls) {
  listen(box("zone", {0, 0}, {2, 2}, true)->gameObject());
  Rigidbody2D* m = mover("mover", {0, 0}, {0, 0});
  frames(1);
  m->gameObject()->getComponent<CircleCollider2D>()->setRadius(0.4f);
  frames(1);
  // Had the new radius replaced the pair, an exit and a second enter would show here instead of
  // the plain stay.
  EXPECT_EQ(log, (Lines{"zone trigger enter mover", "zone trigger stay mover"}));
}

TEST_F(PhysicsTest, ChildColliderOfABodyTellsBothObjects) {
  Rigidbody2D* m = mover("mover", {-2, 0}, {5, 0});
  listen(m->gameObject());
  GameObject* sword = createGameObject("sword", m->gameObject());
  sword->addComponent<CircleCollider2D>()->setRadius(0.1f);
  // The sword reaches 0.6 ahead of the body's centre and the body's own circle only 0.25, so the
  // sword touches the zone first and alone.
  sword->transform().setLocalPosition({0.5f, 0});
  listen(sword);
  listen(box("zone", {0, 0}, {0.2f, 4}, true)->gameObject());
  ASSERT_GT(framesUntil("zone trigger enter sword", 60), 0);
  Lines enters;
  for (auto& l : log)
    if (l.find("enter") != std::string::npos) enters.push_back(l);
  // One contact gives three lines: the sword's object is told, then the object holding the body,
  // then the zone. The zone is given the sword as the other side, not the mover.
  EXPECT_EQ(enters, (Lines{"sword trigger enter zone", "mover trigger enter zone", "zone trigger enter sword"}));
  EXPECT_EQ(m->gameObject()->getComponent<CircleCollider2D>()->attachedRigidbody(), m);
  EXPECT_EQ(sword->getComponent<CircleCollider2D>()->attachedRigidbody(), m);
}

TEST_F(PhysicsTest, KinematicTriggerHearsStaticWalls) {
  // A walking trader: a kinematic body with a trigger box meets the map's static walls.
  listen(box("wall", {0, 0}, {1, 4}, false)->gameObject());
  GameObject* npc = object("npc", {-2, 0});
  auto* body = npc->addComponent<Rigidbody2D>();
  // Neither side is dynamic in this pair, yet the trigger must still be noticed, by the wall as
  // well as by the npc.
  body->setBodyType(RigidbodyType2D::Kinematic);
  npc->addComponent<BoxCollider2D>()->setIsTrigger(true);
  listen(npc);
  body->setVelocity({5, 0});
  ASSERT_GT(framesUntil("npc trigger enter wall", 60), 0);
  EXPECT_NE(std::find(log.begin(), log.end(), "wall trigger enter npc"), log.end());
  // The exit comes because a kinematic body is not stopped by the wall and walks out on the far
  // side.
  ASSERT_GT(framesUntil("npc trigger exit wall", 60), 0);
}

TEST_F(PhysicsTest, StaticShapesNeverMeet) {
  listen(box("a", {0, 0}, {1, 1}, true)->gameObject());
  // This box spans -0.3 to 0.7 and overlaps a, which ends at 0.5. Neither has a Rigidbody2D, so
  // even the trigger stays silent.
  listen(box("b", {0.2f, 0}, {1, 1}, false)->gameObject());
  frames(3);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::testing
