// The step that holds a finger on any control of any view, the way a player keeps a button
// pressed (repeating buttons, press-and-hold descriptions):
//
//   tap-hold NamePath SECONDS   press the centre of the active object's rectangle, keep the
//                               finger down for SECONDS of play, release it there
#include <string>

#include "engine/core/input.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/script_steps/step_targets.hpp"

namespace {

using engine::script::Context;

void tapHold(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: tap-hold NamePath SECONDS");
  const auto seconds = ctx.numbers(1, 1);
  if (seconds.empty()) return;
  engine::GameObject* go = engine::ui::activeObject(ctx, words[0]);
  engine::Vec2 at;
  if (!go || !engine::ui::centreOf(ctx, go, at)) return;
  engine::input::pointerDown(0, at);
  ctx.frames(1);
  ctx.seconds(seconds[0]);
  engine::input::pointerUp(0, at);
  ctx.frames(1);
}

}  // namespace

ENGINE_SCRIPT_STEP("tap-hold", "NamePath SECONDS", tapHold)
