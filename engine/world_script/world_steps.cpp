// Scenario steps for maps: load one, place the camera, darken the world and light it, send
// walkers along their ways and check where they got to, switch objects on and off.
#include <cmath>
#include <string>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/script/script.hpp"
#include "engine/tiled/map_loader.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/darkness_overlay.hpp"
#include "engine/world_script/nav_path_gizmo.hpp"

namespace engine::world_script {
namespace {

using script::Context;

// Reports the failure itself, so callers just stop when they get null.
GameObject* object(Context& ctx, const std::string& path) {
  GameObject* o = Scene::current().find(path);
  if (!o) ctx.fail("no active object '" + path + "'");
  return o;
}

// Makes a tagged camera when there is none, so camera and darkness steps also work in a scene that
// has not set one up.
Camera& mainCamera() {
  if (Camera* c = Camera::main()) return *c;
  GameObject* o = createGameObject("Main Camera");
  o->setTag("MainCamera");
  return *o->addComponent<Camera>();
}

// The overlay lives on the main camera's object and is made on first use. The darkness and light
// steps both come through here, so they share one overlay and may run in either order.
DarknessOverlay& darkness() {
  Camera& camera = mainCamera();
  if (auto* d = camera.gameObject()->getComponent<DarknessOverlay>()) return *d;
  return *camera.gameObject()->addComponent<DarknessOverlay>();
}

void loadMap(Context& ctx) {
  tiled::LoadedMap map = tiled::loadMap(ctx.argument());
  if (!map) return ctx.fail("map '" + ctx.argument() + "' could not be loaded");
  // A map with problems fails the step but stays loaded, and the frame is still asked for; a map
  // that did not load returns above.
  if (map.errors > 0) ctx.fail("map '" + ctx.argument() + "' has " + std::to_string(map.errors) + " problems");
  ctx.frames(1);
}

void spawn(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 3) return ctx.fail("usage: spawn PREFAB X Y");
  auto v = ctx.numbers(1, 2);
  // Checked before the prefab is made, so a step without usable numbers leaves no stray object in
  // the scene.
  if (v.empty()) return;
  GameObject* o = instantiate(words[0]);
  if (!o) return ctx.fail("prefab '" + words[0] + "' could not be made");
  o->transform().setPosition({v[0], v[1]});
}

void deactivate(Context& ctx) {
  if (GameObject* o = object(ctx, ctx.argument())) o->setActive(false);
}

void camera(Context& ctx) {
  // Three numbers from the first word on: x, y and the orthographic size.
  auto v = ctx.numbers(0, 3);
  if (v.empty()) return;
  Camera& c = mainCamera();
  c.transform().setPosition({v[0], v[1]});
  c.orthographicSize = v[2];
}

void walk(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 3) return ctx.fail("usage: walk OBJECT X Y");
  auto v = ctx.numbers(1, 2);
  GameObject* o = object(ctx, words[0]);
  if (v.empty() || !o) return;
  auto* agent = o->getComponent<NavAgent>();
  if (!agent) return ctx.fail("'" + words[0] + "' has no NavAgent");
  // The callback holds its own copy of the name because it may run after this step has returned,
  // when words no longer exists.
  const std::string name = words[0];
  // The step does not wait for the walker: a false result fails it at once, while the outcome of a
  // walk that did start is told in the log.
  if (!agent->setDestination({v[0], v[1]}, [name](bool arrived) {
        log::info("walk '", name, "': ", arrived ? "arrived" : "did not arrive");
      }))
    ctx.fail("'" + name + "' finds no way there");
}

void expectNear(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 4) return ctx.fail("usage: expect-near OBJECT X Y TOLERANCE");
  auto v = ctx.numbers(1, 3);
  GameObject* o = object(ctx, words[0]);
  if (v.empty() || !o) return;
  const Vec2 at = o->transform().position();
  // A distance equal to the tolerance passes: an object 3 across and 4 up from the point is 5
  // away, which a tolerance of 5 accepts.
  if (distance(at, {v[0], v[1]}) > v[2])
    ctx.fail("'" + words[0] + "' is at " + std::to_string(at.x) + ", " + std::to_string(at.y));
}

void dark(Context& ctx) {
  auto v = ctx.numbers(0, 1);
  // Sets the whole colour, a nearly black blue, with the step's number as its alpha; a later step
  // replaces the earlier value.
  if (!v.empty()) darkness().color = {0, 0, 0.05f, v[0]};
}

void light(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: light OBJECT RADIUS");
  auto v = ctx.numbers(1, 1);
  GameObject* o = object(ctx, words[0]);
  if (v.empty() || !o) return;
  // Holes add up: a second light step for the same object puts another hole beside the first
  // instead of changing its radius.
  darkness().holes.push_back({{}, o, v[0]});
}

// Switches any object on or off, found active or not: a look at the world without the screens over it.
void setActive(Context& ctx) {
  const auto words = ctx.words();
  // Words other than "on" and "off" are refused here, so the comparison at the end can take
  // whatever is not "on" as off.
  if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return ctx.fail("usage: set-active NamePath on|off");
  // Uses findPath rather than the object helper, whose lookup is for active objects and could not
  // find one to switch back on.
  GameObject* o = Scene::current().findPath(words[0]);
  if (!o) return ctx.fail("no object '" + words[0] + "'");
  o->setActive(words[1] == "on");
}

void showPaths(Context&) {
  static constexpr Color kColors[] = {{1, 0.9f, 0.3f, 0.85f}, {0.4f, 0.9f, 1, 0.85f}, {1, 0.5f, 0.8f, 0.85f}};
  size_t next = 0;
  for (NavAgent* agent : Scene::current().findObjectsOfType<NavAgent>()) {
    // Agents that already have a gizmo keep it and its colour, so the step can be repeated after
    // new walkers appear. They do not use up a colour either.
    if (agent->gameObject()->getComponent<NavPathGizmo>()) continue;
    // The colours go round: the fourth new gizmo has index 3 % 3 = 0 and gets the first colour
    // again.
    agent->gameObject()->addComponent<NavPathGizmo>()->color = kColors[next++ % std::size(kColors)];
  }
}

}  // namespace
}  // namespace engine::world_script

// The steps are registered outside the namespace, hence the full names. The functions have
// internal linkage, so these lines must stay in the same source file as them.
ENGINE_SCRIPT_STEP("load-map", "NAME", engine::world_script::loadMap)
ENGINE_SCRIPT_STEP("camera", "X Y SIZE", engine::world_script::camera)
ENGINE_SCRIPT_STEP("spawn", "PREFAB X Y", engine::world_script::spawn)
ENGINE_SCRIPT_STEP("deactivate", "NamePath", engine::world_script::deactivate)
ENGINE_SCRIPT_STEP("walk", "OBJECT X Y", engine::world_script::walk)
ENGINE_SCRIPT_STEP("expect-near", "OBJECT X Y TOLERANCE", engine::world_script::expectNear)
ENGINE_SCRIPT_STEP("darkness", "ALPHA", engine::world_script::dark)
ENGINE_SCRIPT_STEP("light", "OBJECT RADIUS", engine::world_script::light)
ENGINE_SCRIPT_STEP("show-paths", "", engine::world_script::showPaths)
ENGINE_SCRIPT_STEP("set-active", "NamePath on|off", engine::world_script::setActive)
