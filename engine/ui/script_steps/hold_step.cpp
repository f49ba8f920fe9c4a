// The steps that hold a finger on any control of any view, the way a player keeps a button
// pressed (repeating buttons, press-and-hold descriptions):
//
//   tap-hold NamePath SECONDS   press the centre of the active object's rectangle, keep the
//                               finger down for SECONDS of play, release it there
//   finger-down NamePath        press it and keep the finger down (the steps after it run
//                               while it is held)
//   finger-up                   lift the finger where it went down
#include <optional>
#include <string>

#include "engine/core/input.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/script_steps/step_targets.hpp"

namespace {

using engine::script::Context;

// Where the finger of finger-down rests until finger-up.
std::optional<engine::Vec2> g_held;

bool press(Context& ctx, const std::string& path) {
  engine::GameObject* go = engine::ui::activeObject(ctx, path);
  engine::Vec2 at;
  if (!go || !engine::ui::centreOf(ctx, go, at)) return false;
  engine::input::pointerDown(0, at);
  g_held = at;
  ctx.frames(1);
  return true;
}

void release(Context& ctx) {
  if (!g_held) return ctx.fail("no finger is down");
  engine::input::pointerUp(0, *g_held);
  g_held.reset();
  ctx.frames(1);
}

void tapHold(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: tap-hold NamePath SECONDS");
  const auto seconds = ctx.numbers(1, 1);
  if (seconds.empty() || !press(ctx, words[0])) return;
  ctx.seconds(seconds[0]);
  release(ctx);
}

}  // namespace

ENGINE_SCRIPT_STEP("tap-hold", "NamePath SECONDS", tapHold)
ENGINE_SCRIPT_STEP("finger-down", "NamePath", [](Context& ctx) { press(ctx, ctx.argument()); })
ENGINE_SCRIPT_STEP("finger-up", "", release)
