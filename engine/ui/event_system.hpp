#pragma once
// Turns this frame's touches (the mouse is finger 0) into pointer events on UI objects: it
// raycasts front to back through the canvases, so the top-most raycast target under a finger
// takes the press and nothing below it hears of it. Per finger: down, then either up and click
// (released over the same object without a drag taking over), or begin drag, drag and end drag
// once it has moved past the drag threshold. The wheel scrolls what is under the pointer.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::ui {

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The one the UI service made, or null.
  static EventSystem* current();

  // Reads the touches and wheel of this frame and delivers the events.
  void process();

  // The top-most raycast target at a UI-space point, or null.
  GameObject* raycast(Vec2 uiPoint) const;
  // Every raycast target at the point, top-most first.
  std::vector<GameObject*> raycastAll(Vec2 uiPoint) const;
  // True when a finger (or the mouse) is over a UI raycast target.
  bool isPointerOverUi(int pointerId = 0) const;

  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object);

  // Distance in logical pixels a press must move before it becomes a drag.
  float dragThreshold = 10;

 private:
  struct PointerState {
    int id = 0;
    PointerEventData data;
    Ref<GameObject> clickTarget;
  };
  PointerState& stateFor(int id);
  void press(PointerState& p, Vec2 position);
  void move(PointerState& p, Vec2 position);
  void release(PointerState& p, Vec2 position, bool canceled);
  void scroll(Vec2 position, float steps);

  std::vector<PointerState> pointers_;
  Ref<GameObject> selected_;
};

// The object, from `start` up through its parents, with an enabled component of handler type H.
template <class H>
GameObject* handlerObject(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent()) {
    for (size_t i = 0; i < o->componentCount(); ++i) {
      Component* c = o->componentAt(i);
      if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return o;
    }
  }
  return nullptr;
}

// Calls f on every enabled component of the object that implements H.
template <class H, class F>
void executeOn(GameObject* target, F&& f) {
  if (!target) return;
  std::vector<H*> handlers;
  for (size_t i = 0; i < target->componentCount(); ++i) {
    Component* c = target->componentAt(i);
    if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) handlers.push_back(h);
  }
  for (H* h : handlers) f(*h);
}

}  // namespace engine::ui
