/*
 * Gives physics tests an application that moves only when stepped, with helpers to build objects
 * and listen to them. A test places objects with box() and mover(), hangs a ContactLog on those it
 * cares about, then steps with frames() or framesUntil(). The world's contact calls arrive at each
 * ContactLog, which writes a line into the fixture's shared log, so the log keeps the order of
 * calls across objects. A test can also set react to act in the middle of a call.
 */
#pragma once
// A small world for physics tests: an application stepped by hand and objects that write what
// they hear into one shared log.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine::testing {

class ContactLog : public Component, public PhysicsListener {
 public:
  // Borrowed, not owned: listen() points it at the fixture's log. While it is null nothing is
  // written, but react still runs.
  std::vector<std::string>* lines = nullptr;
  std::function<void(const std::string& call, Collider2D& other)> react;

  void onTriggerEnter2D(Collider2D& o) override { note("trigger enter", o); }
  void onTriggerStay2D(Collider2D& o) override { note("trigger stay", o); }
  void onTriggerExit2D(Collider2D& o) override { note("trigger exit", o); }
  void onCollisionEnter2D(const Collision2D& c) override { note("collision enter", *c.collider); }
  void onCollisionStay2D(const Collision2D& c) override { note("collision stay", *c.collider); }
  void onCollisionExit2D(const Collision2D& c) override { note("collision exit", *c.collider); }

 private:
  // The line reads "listener call other", as in "zone trigger enter mover". It is written before
  // react runs, so anything react sets off is logged after the call that caused it.
  void note(const std::string& call, Collider2D& other) {
    if (lines) lines->push_back(gameObject()->name() + " " + call + " " + other.gameObject()->name());
    if (react) react(call, other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // 50 steps make one second, which the tests use to turn velocities into distances.
  static constexpr float kDt = 0.02f;

  Application app;
  std::vector<std::string> log;

  // Layer names and collision rules are not held by app, so they are reset here to keep one test's
  // layers out of the next.
  void TearDown() override { layers::reset(); }

  PhysicsWorld& physics() { return app.service<PhysicsWorld>(); }

  GameObject* object(const std::string& name, Vec2 at) {
    GameObject* o = createGameObject(name);
    o->transform().setPosition(at);
    return o;
  }
  ContactLog* listen(GameObject* o) {
    auto* l = o->addComponent<ContactLog>();
    l->lines = &log;
    return l;
  }
  // A dynamic circle of radius 0.25 moving at velocity.
  Rigidbody2D* mover(const std::string& name, Vec2 at, Vec2 velocity, bool trigger = false) {
    GameObject* o = object(name, at);
    auto* body = o->addComponent<Rigidbody2D>();
    // Keeps contacts from turning the circle; tests about rotation must switch it off again.
    body->setFixedRotation(true);
    auto* c = o->addComponent<CircleCollider2D>();
    c->setRadius(0.25f);
    c->setIsTrigger(trigger);
    body->setVelocity(velocity);
    return body;
  }
  BoxCollider2D* box(const std::string& name, Vec2 at, Vec2 size, bool trigger) {
    auto* c = object(name, at)->addComponent<BoxCollider2D>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app.step(kDt);
  }
  // Steps until the log has a line, at most n frames; the frame count taken, or -1.
  int framesUntil(const std::string& line, int n) {
    // Counts from 1, so a result above 0 means the line was found.
    for (int i = 1; i <= n; ++i) {
      app.step(kDt);
      // Searches the whole log, not just the new lines: a line that is already there gives 1 after
      // a single step. Clear the log before waiting for a repeat.
      if (std::find(log.begin(), log.end(), line) != log.end()) return i;
    }
    return -1;
  }
  // Leaves out lines that contain piece anywhere, object names included, and keeps the order of
  // the rest.
  std::vector<std::string> without(const std::string& piece) const {
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.find(piece) == std::string::npos) out.push_back(l);
    return out;
  }
};

}  // namespace engine::testing
