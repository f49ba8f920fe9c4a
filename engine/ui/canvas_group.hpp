#pragma once
// Fades, disables or lets touches pass through everything below an object at once.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void reflect(Fields<CanvasGroup>& f);
};

// What the groups around an object add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The combined state of the enabled groups on an object and its parents.
GroupState groupStateOf(const GameObject* object);

}  // namespace engine::ui
