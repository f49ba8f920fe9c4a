/*
 * Sizes an object to the minimum or preferred size of its content, each axis by its own setting.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

// An unconstrained axis keeps its size. Width must go first and the sizes be measured again after
// it: one measurement for both would give wrapped text the height that fitted its old width.
void ContentSizeFitter::apply() {
  RectTransform* rt = rectOf(gameObject());
  if (!rt) return;
  if (horizontalFit != FitMode::Unconstrained) {
    LayoutSizes s = layoutSizesOf(*gameObject());
    rt->setSizeWithCurrentAnchors(Axis::Horizontal, horizontalFit == FitMode::MinSize ? s.min.x : s.preferred.x);
  }
  if (verticalFit != FitMode::Unconstrained) {
    // Heights of wrapped text depend on the width just set.
    LayoutSizes s = layoutSizesOf(*gameObject());
    rt->setSizeWithCurrentAnchors(Axis::Vertical, verticalFit == FitMode::MinSize ? s.min.y : s.preferred.y);
  }
}

void ContentSizeFitter::reflect(Fields<ContentSizeFitter>& f) {
  f.add("horizontalFit", &ContentSizeFitter::horizontalFit).add("verticalFit", &ContentSizeFitter::verticalFit);
}

ENGINE_COMPONENT(ContentSizeFitter)

}  // namespace engine::ui
