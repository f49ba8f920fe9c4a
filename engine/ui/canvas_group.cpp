/*
 * Combines the canvas groups from an object up to its root into one state.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

namespace engine::ui {

GroupState groupStateOf(const GameObject* object) {
  GroupState state;
  for (const GameObject* o = object; o; o = o->parent()) {
    auto* group = o->getComponent<CanvasGroup>();
    // A disabled group is skipped whole, its ignoreParentGroups included.
    if (!group || !group->enabled()) continue;
    // Alphas multiply: 0.5 inside 0.5 gives 0.25.
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    // Checked last, so a group that shuts out its parents still counts itself.
    if (group->ignoreParentGroups) break;
  }
  return state;
}

void CanvasGroup::reflect(Fields<CanvasGroup>& f) {
  f.add("alpha", &CanvasGroup::alpha)
      .add("interactable", &CanvasGroup::interactable)
      .add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

ENGINE_COMPONENT(CanvasGroup)

}  // namespace engine::ui
