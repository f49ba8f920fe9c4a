/*
 * Translates touches and the wheel into handler calls on UI objects, keeping one state per finger
 * from frame to frame. process() sends each touch to press(), move() or release() by its phase. A
 * press raycasts for the top-most target and climbs its parents separately for the press, click
 * and drag handlers, and the later phases work with the objects remembered then. Once a finger
 * holds no object its state is dropped.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/input.hpp"
#include "engine/ui/ui_space.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine::ui {
namespace {

// The system constructed last is the current one; an older one being destroyed leaves it in place.
EventSystem* g_current = nullptr;

// Collects hits in the order the canvas walk visits them. The clip rectangle is tested in screen
// space and the graphic's own rectangle in UI space, hence the two points. The clip hooks are
// empty because the active clip arrives in the walk state.
struct RaycastVisitor {
  Vec2 uiPoint;
  Vec2 screenPoint;
  std::vector<GameObject*>* hits;

  void graphic(Graphic& g, const WalkState& state) {
    if (!g.raycastTarget() || !state.blocksRaycasts) return;
    if (state.clip && !state.clip->contains(screenPoint)) return;
    RectTransform* rt = g.rectTransform();
    if (!rt || !rt->containsScreenPoint(uiPoint) || !g.raycastLocationValid(uiPoint)) return;
    hits->push_back(g.gameObject());
  }
  void pushClip(Rect) {}
  void popClip() {}
};

}  // namespace

EventSystem::EventSystem() { g_current = this; }

EventSystem::~EventSystem() {
  if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() { return g_current; }

std::vector<GameObject*> EventSystem::raycastAll(Vec2 uiPoint) const {
  std::vector<GameObject*> hits;
  RaycastVisitor visitor{uiPoint, uiToScreen(uiPoint), &hits};
  for (Canvas* canvas : canvasesInDrawOrder()) walkCanvas(*canvas, visitor);
  std::reverse(hits.begin(), hits.end());  // drawn last is on top
  return hits;
}

GameObject* EventSystem::raycast(Vec2 uiPoint) const {
  auto hits = raycastAll(uiPoint);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::isPointerOverUi(int pointerId) const {
  for (const Touch& t : input::touches()) {
    if (t.fingerId == pointerId) return raycast(screenToUi(t.position)) != nullptr;
  }
  // Finger 0 without a touch is the mouse hovering with no button down, so its pointer position is
  // tested instead.
  return pointerId == 0 && raycast(screenToUi(input::pointerPosition())) != nullptr;
}

void EventSystem::setSelected(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  // Changed before the handlers run: an input field losing focus asks whether it is still
  // selected, and would otherwise clear the new selection.
  selected_ = object;
  executeOn<DeselectHandler>(old, [](DeselectHandler& h) { h.onDeselect(); });
  executeOn<SelectHandler>(object, [](SelectHandler& h) { h.onSelect(); });
}

// The reference is good until pointers_ grows or shrinks, so process() fetches it anew for each
// touch.
EventSystem::PointerState& EventSystem::stateFor(int id) {
  for (auto& p : pointers_) {
    if (p.id == id) return p;
  }
  pointers_.push_back({id, {}, {}});
  return pointers_.back();
}

void EventSystem::process() {
  for (const Touch& t : input::touches()) {
    PointerState& p = stateFor(t.fingerId);
    Vec2 position = screenToUi(t.position);
    switch (t.phase) {
      case TouchPhase::Began: press(p, position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: move(p, position); break;
      case TouchPhase::Ended: release(p, position, false); break;
      case TouchPhase::Canceled: release(p, position, true); break;
    }
  }
  // A finger pressed on empty space is forgotten here. Its later touches get a blank state, which
  // has nothing to drag and isn't eligible for a click.
  std::erase_if(pointers_, [](const PointerState& p) { return !p.data.pointerPress && !p.data.pointerDrag && !p.data.dragging; });
  const bool pinching = input::getKey(Key::LeftCtrl) || input::getKey(Key::RightCtrl);
  if (input::scrollDelta() != 0 && !pinching) scroll(screenToUi(input::pointerPosition()), input::scrollDelta());
}

void EventSystem::press(PointerState& p, Vec2 position) {
  PointerEventData& d = p.data;
  // Starts from a blank event so that no drag flag or threshold choice survives from the previous
  // press.
  d = PointerEventData{};
  d.pointerId = p.id;
  d.position = d.pressPosition = position;
  d.eligibleForClick = true;
  GameObject* hit = raycast(position);
  d.pointerCurrentRaycast = hit;

  GameObject* pressed = handlerObject<PointerDownHandler>(hit);
  GameObject* clickable = handlerObject<PointerClickHandler>(hit);
  // An object that handles just clicks still holds the press, which keeps the finger's state alive
  // until release and lets a drag elsewhere cancel the click.
  if (!pressed) pressed = clickable;
  // Runs before the down handlers, so a field being typed into finishes its edit first. Pressing
  // the selected object itself keeps the selection.
  if (pressed != selected_.get()) setSelected(nullptr);
  d.pointerPress = pressed;
  p.clickTarget = clickable;
  executeOn<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.onPointerDown(d); });

  GameObject* dragged = handlerObject<DragHandler>(hit);
  d.pointerDrag = dragged;
  // The drag's owner hears of the press before any movement and can turn off useDragThreshold
  // here.
  executeOn<InitializePotentialDragHandler>(dragged, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::move(PointerState& p, Vec2 position) {
  PointerEventData& d = p.data;
  d.delta = position - d.position;
  const bool moved = d.delta != Vec2{};
  d.position = position;
  if (!moved) return;
  d.pointerCurrentRaycast = raycast(position);
  GameObject* dragged = d.pointerDrag.get();
  if (!dragged) return;
  // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against 100
  // and starts the drag.
  const bool farEnough = !d.useDragThreshold || lengthSquared(position - d.pressPosition) >= dragThreshold * dragThreshold;
  if (!d.dragging && farEnough) {
    executeOn<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.onBeginDrag(d); });
    d.dragging = true;
  }
  if (!d.dragging) return;
  // A drag taken over by another object (a list under a button) ends the press without a click.
  if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != dragged) {
    // The up is sent now, and clearing pointerPress below keeps release() from sending another.
    // When one object holds both press and drag, its click stays possible.
    executeOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
  }
  executeOn<DragHandler>(dragged, [&](DragHandler& h) { h.onDrag(d); });
}

void EventSystem::release(PointerState& p, Vec2 position, bool canceled) {
  // The last stretch of movement counts too: it can start a drag and so cancel the click.
  move(p, position);
  PointerEventData& d = p.data;
  // Raycast again, as move() skips this for a still finger while the UI beneath may have changed.
  d.pointerCurrentRaycast = raycast(position);
  GameObject* pressed = d.pointerPress.get();
  executeOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(d); });
  // Comparing handler objects rather than raw hits lets a press on a button's label and a release
  // on its background count as a click.
  GameObject* clickHere = handlerObject<PointerClickHandler>(d.pointerCurrentRaycast.get());
  if (!canceled && d.eligibleForClick && clickHere && clickHere == p.clickTarget.get()) {
    executeOn<PointerClickHandler>(clickHere, [&](PointerClickHandler& h) { h.onPointerClick(d); });
  }
  if (d.dragging) executeOn<EndDragHandler>(d.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(d); });
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
  p.clickTarget = nullptr;
}

void EventSystem::scroll(Vec2 position, float steps) {
  GameObject* target = handlerObject<ScrollHandler>(raycast(position));
  if (!target) return;
  PointerEventData d;
  d.position = position;
  d.scrollDelta = steps;
  executeOn<ScrollHandler>(target, [&](ScrollHandler& h) { h.onScroll(d); });
}

}  // namespace engine::ui
