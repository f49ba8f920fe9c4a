#pragma once
// The walk every UI pass shares: canvases in draw order, and below each one its graphics in
// hierarchy order, with the canvas groups' fade and switches and the masks' clipping applied.
// A canvas that sorts itself is skipped by the walk of its parent canvas and walked on its own.
#include <optional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

struct WalkState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // screen space (y down)
};

// Canvases that draw as their own group, bottom first.
std::vector<Canvas*> canvasesInDrawOrder();

// The screen box (y down) that a mask on this object clips its children to.
Rect maskClipOf(const RectTransform& rect);

std::optional<Rect> intersectClip(const std::optional<Rect>& outer, Rect inner);

// Visitor: void graphic(Graphic&, const WalkState&); void pushClip(Rect); void popClip().
template <class Visitor>
void walkObject(GameObject& object, WalkState state, Visitor& visitor, bool isCanvasRoot) {
  if (!object.activeInHierarchy()) return;
  if (!isCanvasRoot) {
    if (auto* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled() && canvas->sortsItself()) return;
  }
  if (auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
    if (group->ignoreParentGroups) state = WalkState{1, true, true, state.clip};
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  auto* mask = object.getComponent<Mask>();
  auto* rectMask = object.getComponent<RectMask2D>();
  const bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
  const bool hideOwnGraphic = mask && mask->enabled() && !mask->showMaskGraphic;
  for (size_t i = 0; i < object.componentCount(); ++i) {
    auto* g = dynamic_cast<Graphic*>(object.componentAt(i));
    if (g && g->enabled() && !hideOwnGraphic) visitor.graphic(*g, state);
  }
  if (object.childCount() == 0) return;
  RectTransform* rt = clips ? rectOf(&object) : nullptr;
  if (rt) {
    state.clip = intersectClip(state.clip, maskClipOf(*rt));
    visitor.pushClip(state.clip.value_or(Rect{}));
  }
  for (size_t i = 0; i < object.childCount(); ++i) walkObject(*object.child(i), state, visitor, false);
  if (rt) visitor.popClip();
}

template <class Visitor>
void walkCanvas(Canvas& canvas, Visitor& visitor) {
  GameObject* go = canvas.gameObject();
  WalkState state;
  if (GameObject* parent = go->parent()) {
    GroupState g = groupStateOf(parent);
    state = WalkState{g.alpha, g.interactable, g.blocksRaycasts, std::nullopt};
  }
  walkObject(*go, state, visitor, true);
}

}  // namespace engine::ui
