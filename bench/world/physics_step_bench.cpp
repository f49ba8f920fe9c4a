// One physics step of a busy map: 300 moving bodies (creatures) and 50 trigger zones, among
// static walls, with every contact told to listeners.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace {

// Gives zones and creatures a listener that does next to nothing, so what is timed is the finding
// and telling of contacts. A trigger pair is counted on entering, staying and leaving, a solid
// contact only when it begins.
struct Counter : engine::Component, engine::PhysicsListener {
  int calls = 0;
  void onTriggerEnter2D(engine::Collider2D&) override { ++calls; }
  void onTriggerStay2D(engine::Collider2D&) override { ++calls; }
  void onTriggerExit2D(engine::Collider2D&) override { ++calls; }
  void onCollisionEnter2D(const engine::Collision2D&) override { ++calls; }
};

void PhysicsStep300Bodies50Triggers(benchmark::State& state) {
  engine::Application app;
  auto& physics = app.service<engine::PhysicsWorld>();
  constexpr float kSize = 40;
  // Walls round a 40 x 40 field and a grid of pillars.
  for (int i = 0; i < 4; ++i) {
    auto* wall = engine::createGameObject("wall")->addComponent<engine::BoxCollider2D>();
    // The first two walls lie flat at y = -20 and y = 20, the other two stand at x = -20 and x =
    // 20.
    wall->setSize(i < 2 ? engine::Vec2{kSize, 1} : engine::Vec2{1, kSize});
    wall->transform().setPosition(i == 0 ? engine::Vec2{0, -kSize / 2} : i == 1 ? engine::Vec2{0, kSize / 2}
                                  : i == 2 ? engine::Vec2{-kSize / 2, 0} : engine::Vec2{kSize / 2, 0});
  }
  // 7 by 7 gives 49 pillars, 5 apart, with centres from -12.5 to 17.5 on both axes.
  for (int x = -3; x <= 3; ++x)
    for (int y = -3; y <= 3; ++y) {
      auto* pillar = engine::createGameObject("pillar")->addComponent<engine::BoxCollider2D>();
      pillar->transform().setPosition({x * 5.0f + 2.5f, y * 5.0f + 2.5f});
    }
  unsigned seed = 12345;
  // A small generator with a fixed seed, so every run gets the same field. The unsigned arithmetic
  // wraps by design; the shift leaves 24 bits, which a float holds exactly, and dividing by 2^24
  // gives a value from 0 up to but not including 1. Adding or reordering calls changes everything
  // placed afterwards.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / float(1 << 24);
  };
  for (int i = 0; i < 50; ++i) {
    auto* zone = engine::createGameObject("zone");
    // Centres fall between -18 and 18, inside the walls at 20.
    zone->transform().setPosition({(next() - 0.5f) * 36, (next() - 0.5f) * 36});
    auto* c = zone->addComponent<engine::CircleCollider2D>();
    c->setRadius(1.5f);
    c->setIsTrigger(true);
    zone->addComponent<Counter>();
  }
  for (int i = 0; i < 300; ++i) {
    auto* o = engine::createGameObject("creature");
    o->transform().setPosition({(next() - 0.5f) * 36, (next() - 0.5f) * 36});
    auto* body = o->addComponent<engine::Rigidbody2D>();
    body->setFixedRotation(true);
    o->addComponent<engine::CircleCollider2D>()->setRadius(0.25f);
    o->addComponent<Counter>();
    float a = next() * 6.2831f;
    // Every creature starts at speed 2 in its own direction, which is 0.04 units in a step of
    // 0.02.
    body->setVelocity({std::cos(a) * 2, std::sin(a) * 2});
  }
  // 50 steps of 0.02 make one simulated second, so overlaps from the random placing are worked on
  // before the timing starts.
  for (int i = 0; i < 50; ++i) physics.step(0.02f);  // settle
  for (auto _ : state) physics.step(0.02f);
  state.counters["bodies"] = physics.bodyCount();
  state.counters["pairs"] = physics.contactPairCount();
}
BENCHMARK(PhysicsStep300Bodies50Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
