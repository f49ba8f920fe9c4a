// Script steps that drive the screens the way a player does: taps and drags go through the
// real event system, so a dialog over a button takes the tap exactly as it would for a finger.
//
//   tap NamePath            tap the centre of an active object's rectangle
//   drag NamePath DX DY     press its centre, move by DX, DY (UI units, y up) over 10 frames, release
//                           (a NamePath with a blank goes in double quotes, here and in expect-text)
//   type TEXT               type into the focused input field
//   pick NamePath N         tap the dropdown open, then tap its option N (scrolled into sight)
//   expect-active NamePath  the object exists and is active in the hierarchy
//   expect-inactive NamePath
//   expect-text NamePath TEXT   its Text (or InputField) shows TEXT (markup ignored)
//   screenshot FILE         the current frame, drawn offscreen, as PNG
#include <cstdio>
#include <string>

#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/rich_text.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/script_steps/step_targets.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine::ui {
namespace {

using script::Context;

constexpr int kDragFrames = 10;

// The path and the rest of the argument ("Root/Panel/btnOk 10 20" -> path, "10 20"). A path
// with a blank in a name goes in double quotes ("\"Root/Panel (1)/Text\" Hello").
std::pair<std::string, std::string> splitPath(const std::string& argument) {
  if (argument.starts_with('"')) {
    const auto close = argument.find('"', 1);
    if (close != std::string::npos) {
      const auto rest = argument.find_first_not_of(' ', close + 1);
      return {argument.substr(1, close - 1), rest == std::string::npos ? "" : argument.substr(rest)};
    }
  }
  auto space = argument.find(' ');
  if (space == std::string::npos) return {argument, ""};
  return {argument.substr(0, space), argument.substr(space + 1)};
}

void tapObject(Context& ctx, GameObject* go) {
  Vec2 p;
  if (!go || !centreOf(ctx, go, p)) return;
  input::pointerDown(0, p);
  ctx.frames(1);
  input::pointerUp(0, p);
  ctx.frames(1);
}

void tap(Context& ctx) { tapObject(ctx, activeObject(ctx, ctx.argument())); }

void pick(Context& ctx) {
  auto [path, rest] = splitPath(ctx.argument());
  int option = -1;
  if (std::sscanf(rest.c_str(), "%d", &option) != 1 || option < 0) return ctx.fail("usage: pick NamePath N");
  GameObject* go = activeObject(ctx, path);
  auto* dropdown = go ? go->getComponent<Dropdown>() : nullptr;
  if (!dropdown) return go ? ctx.fail("'" + path + "' is no dropdown") : void();
  if (!dropdown->isShown()) tapObject(ctx, go);
  if (ctx.failed()) return;
  if (!dropdown->isShown()) return ctx.fail("'" + path + "' did not open");
  GameObject* item = dropdown->revealItem(option);
  if (!item) {
    dropdown->hide();
    return ctx.fail("'" + path + "' has no option " + std::to_string(option) + " of " +
                    std::to_string(dropdown->options().size()));
  }
  tapObject(ctx, item);
}

void drag(Context& ctx) {
  auto [path, rest] = splitPath(ctx.argument());
  float dx = 0, dy = 0;
  if (std::sscanf(rest.c_str(), "%f %f", &dx, &dy) != 2) return ctx.fail("usage: drag NamePath DX DY");
  GameObject* go = activeObject(ctx, path);
  Vec2 start;
  if (!go || !centreOf(ctx, go, start)) return;
  const Vec2 delta = uiVectorToScreen({dx, dy});
  input::pointerDown(0, start);
  ctx.frames(1);
  for (int i = 1; i <= kDragFrames; ++i) {
    input::pointerMove(0, start + delta * (static_cast<float>(i) / kDragFrames));
    ctx.frames(1);
  }
  input::pointerUp(0, start + delta);
  ctx.frames(1);
}

void type(Context& ctx) {
  EventSystem* events = EventSystem::current();
  GameObject* selected = events ? events->selected() : nullptr;
  auto* field = selected ? selected->getComponent<InputField>() : nullptr;
  if (!field || !field->isFocused()) return ctx.fail("no input field has the focus");
  input::typeText(ctx.argument());
  ctx.frames(1);
}

void expectText(Context& ctx) {
  auto [path, expected] = splitPath(ctx.argument());
  GameObject* go = activeObject(ctx, path);
  if (!go) return;
  std::string shown;
  if (auto* field = go->getComponent<InputField>()) shown = field->text();
  else if (auto* text = go->getComponent<Text>()) shown = stripRichText(text->text());
  else return ctx.fail("'" + path + "' has no text");
  if (shown != expected) ctx.fail("'" + path + "' shows '" + shown + "', not '" + expected + "'");
}

}  // namespace
}  // namespace engine::ui

ENGINE_SCRIPT_STEP("tap", "NamePath", engine::ui::tap)
ENGINE_SCRIPT_STEP("drag", "NamePath DX DY", engine::ui::drag)
ENGINE_SCRIPT_STEP("type", "TEXT", engine::ui::type)
ENGINE_SCRIPT_STEP("pick", "NamePath N", engine::ui::pick)
ENGINE_SCRIPT_STEP("expect-text", "NamePath TEXT", engine::ui::expectText)
ENGINE_SCRIPT_STEP("expect-active", "NamePath", [](engine::script::Context& ctx) {
  engine::ui::activeObject(ctx, ctx.argument());
})
ENGINE_SCRIPT_STEP("expect-inactive", "NamePath", [](engine::script::Context& ctx) {
  engine::GameObject* go = engine::Scene::current().findPath(ctx.argument());
  if (go && go->activeInHierarchy()) ctx.fail("'" + ctx.argument() + "' is active");
})
ENGINE_SCRIPT_STEP("screenshot", "FILE", [](engine::script::Context& ctx) {
  if (ctx.argument().empty()) return ctx.fail("usage: screenshot FILE");
  if (!engine::drawing::captureScreenshot(ctx.argument())) ctx.fail("could not write " + ctx.argument());
})
