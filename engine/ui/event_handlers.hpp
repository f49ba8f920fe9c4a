#pragma once
// Pointer events as components receive them. An event goes to the first object, from the one
// under the pointer up through its parents, that has an enabled component implementing the
// handler; only that object's handlers of that kind are called.
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // UI space (y up)
  Vec2 delta;          // since the last event of this pointer
  Vec2 pressPosition;  // where the press began
  Ref<GameObject> pointerPress;         // the object that took the press
  Ref<GameObject> pointerDrag;          // the object that takes the drag
  Ref<GameObject> pointerCurrentRaycast;  // the object under the pointer now
  bool dragging = false;
  bool useDragThreshold = true;  // a control may start dragging at the first move (sliders)
  bool eligibleForClick = false;
  float scrollDelta = 0;  // wheel steps, for scroll handlers
  bool used = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& event) = 0;
};

class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& event) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void onScroll(PointerEventData& event) = 0;
};

// Focus: the selected object (an input field being typed into) hears when it loses it.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void onSelect() = 0;
};

class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void onDeselect() = 0;
};

}  // namespace engine::ui
