// Script steps of two-finger zoom, which no other step can do:
//
//   pinch NamePath PIXELS           two fingers put down 100 px apart across the centre of an
//                                   active object's rectangle, spread apart by PIXELS (together
//                                   for a negative number) over 10 frames, then lifted
//   expect-scale NamePath SCALE [TOL]   the object's scale on both axes (TOL default 0.01)
#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_space.hpp"

namespace {

using engine::script::Context;

constexpr int kFingerA = 1, kFingerB = 2;  // finger 0 is the mouse
constexpr float kStartApart = 100;
constexpr int kSpreadFrames = 10;

engine::GameObject* shownObject(Context& ctx, const std::string& path) {
  engine::GameObject* go = engine::Scene::current().findPath(path);
  if (!go || !go->activeInHierarchy()) ctx.fail("no active object at '" + path + "'");
  return go && go->activeInHierarchy() ? go : nullptr;
}

void pinch(Context& ctx) {
  std::istringstream in(ctx.argument());
  std::string path;
  float pixels = 0;
  if (!(in >> path >> pixels)) return ctx.fail("usage: pinch NamePath PIXELS");
  engine::GameObject* go = shownObject(ctx, path);
  if (!go) return;
  engine::ui::updateLayout();
  engine::ui::RectTransform* rect = engine::ui::rectOf(go);
  if (!rect) return ctx.fail("'" + path + "' has no rectangle to pinch");
  const engine::Vec2 centre = engine::ui::uiToScreen(rect->worldCenter());
  auto fingersAt = [&](float apart, void (*feed)(int, engine::Vec2)) {
    feed(kFingerA, {centre.x - apart / 2, centre.y});
    feed(kFingerB, {centre.x + apart / 2, centre.y});
  };
  fingersAt(kStartApart, engine::input::pointerDown);
  ctx.frames(1);
  for (int i = 1; i <= kSpreadFrames; ++i) {
    fingersAt(kStartApart + pixels * static_cast<float>(i) / kSpreadFrames, engine::input::pointerMove);
    ctx.frames(1);
  }
  fingersAt(kStartApart + pixels, engine::input::pointerUp);
  ctx.frames(2);
}

void expectScale(Context& ctx) {
  std::istringstream in(ctx.argument());
  std::string path;
  float scale = 0, tolerance = 0.01f;
  if (!(in >> path >> scale)) return ctx.fail("usage: expect-scale NamePath SCALE [TOL]");
  in >> tolerance;
  engine::GameObject* go = engine::Scene::current().findPath(path);
  if (!go) return ctx.fail("no object at '" + path + "'");
  const engine::Vec2 s = go->transform().localScale();
  if (std::abs(s.x - scale) > tolerance || std::abs(s.y - scale) > tolerance)
    ctx.fail("'" + path + "' is at scale " + std::to_string(s.x) + " x " + std::to_string(s.y));
}

}  // namespace

ENGINE_SCRIPT_STEP("pinch", "NamePath PIXELS", pinch)
ENGINE_SCRIPT_STEP("expect-scale", "NamePath SCALE [TOL]", expectScale)
