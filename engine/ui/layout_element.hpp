#pragma once
// Sizes an object asks of the layout group it is in. -1 leaves a size to the object's content.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  static void reflect(Fields<LayoutElement>& f);
};

struct LayoutSizes {
  Vec2 min;
  Vec2 preferred;
  Vec2 flexible;
};

// What layout sees of an object: its LayoutElement over its layout group or content (text,
// image) over nothing.
LayoutSizes layoutSizesOf(GameObject& object);
// Active children with a RectTransform that take part in layout.
std::vector<class RectTransform*> layoutChildrenOf(GameObject& object);

}  // namespace engine::ui
