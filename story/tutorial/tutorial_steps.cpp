// Script steps over the tutorial, for scenarios that play the lessons the way a new player does:
//
//   expect-pointer NamePath     a pointer overlay is shown whose hole lies over the object (its
//                               centre is inside the hole), so a tap on it reaches it
//   expect-lesson N done|open   lesson N (a teachIdx) is finished, or not yet
#include <exception>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_layout.hpp"
#include "player/player_data.hpp"
#include "story/tutorial/guide_highlight_mask.hpp"

namespace {

using engine::script::Context;

std::string describe(const engine::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + " x " + std::to_string(r.h);
}

bool contains(const engine::Rect& r, engine::Vec2 p) { return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h; }

void expectPointer(Context& ctx) {
  engine::GameObject* target = engine::Scene::current().findPath(ctx.argument());
  if (!target) return ctx.fail("no object at '" + ctx.argument() + "'");
  engine::ui::updateLayout();
  engine::ui::RectTransform* rect = engine::ui::rectOf(target);
  if (!rect) return ctx.fail("'" + ctx.argument() + "' has no rectangle to point at");
  const engine::Vec2 centre = rect->worldCenter();
  std::string holes;
  for (vornUI::GuideHighlightMask* mask : engine::Scene::current().findObjectsOfType<vornUI::GuideHighlightMask>()) {
    engine::Rect hole;
    if (!mask->gameObject()->activeInHierarchy() || mask->gameObject()->isGoingWithParents() || !mask->holeRect(hole))
      continue;
    if (contains(hole, centre)) return;
    holes += (holes.empty() ? "" : "; ") + describe(hole);
  }
  ctx.fail(holes.empty() ? "no pointer overlay is shown"
                         : "no overlay's hole is over '" + ctx.argument() + "' (its centre " + std::to_string(centre.x) +
                               ", " + std::to_string(centre.y) + "; holes " + holes + ")");
}

void expectLesson(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2 || (words[1] != "done" && words[1] != "open")) return ctx.fail("usage: expect-lesson N done|open");
  int lesson = -1;
  try {
    size_t used = 0;
    lesson = std::stoi(words[0], &used);
    if (used != words[0].size()) lesson = -1;
  } catch (const std::exception&) {
  }
  if (lesson < teachIdx_move || lesson >= teachIdx_max) return ctx.fail("no lesson " + words[0]);
  const bool done = PlayerData::isTeachComplete(static_cast<teachIdx>(lesson));
  if (done != (words[1] == "done")) ctx.fail("lesson " + words[0] + " is " + (done ? "done" : "open"));
}

}  // namespace

ENGINE_SCRIPT_STEP("expect-pointer", "NamePath", expectPointer)
ENGINE_SCRIPT_STEP("expect-lesson", "N done|open", expectLesson)
