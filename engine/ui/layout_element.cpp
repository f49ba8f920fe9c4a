/*
 * Gathers the sizes a layout group reads for an object and picks the children that take part.
 * Sizes come from the content first, then an enabled LayoutElement replaces them one by one, and
 * last the preferred size is raised to the minimum. A nested group works out its sizes from its
 * own children, so one call can walk down several levels.
 */
#include "engine/ui/layout_element.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {
namespace {

// The first enabled source wins, in the order group, text, image, so a background image beside an
// enabled layout group adds nothing.
LayoutSizes contentSizes(GameObject& object) {
  if (auto* group = object.getComponent<LayoutGroup>(); group && group->enabled()) return group->computeSizes();
  if (auto* text = object.getComponent<Text>(); text && text->enabled()) {
    return {{}, {text->preferredWidth(), text->preferredHeight()}, {}};
  }
  if (auto* image = object.getComponent<Image>(); image && image->enabled() && image->hasSprite()) {
    // A sliced or tiled image asks just for its borders: left 8 and right 8 prefer a width of 16.
    if (image->type() == ImageType::Sliced || image->type() == ImageType::Tiled) {
      const SpriteBorder& b = textures::info(image->texture()).border;
      return {{}, {b.left + b.right, b.top + b.bottom}, {}};
    }
    return {{}, image->nativeSize(), {}};
  }
  return {};
}

// Zero is a real setting; a negative value keeps the content's size.
void override(float& value, float with) {
  if (with >= 0) value = with;
}

}  // namespace

LayoutSizes layoutSizesOf(GameObject& object) {
  LayoutSizes s = contentSizes(object);
  if (auto* e = object.getComponent<LayoutElement>(); e && e->enabled()) {
    override(s.min.x, e->minWidth);
    override(s.min.y, e->minHeight);
    override(s.preferred.x, e->preferredWidth);
    override(s.preferred.y, e->preferredHeight);
    override(s.flexible.x, e->flexibleWidth);
    override(s.flexible.y, e->flexibleHeight);
  }
  // A minWidth of 120 on a text that prefers 80 gives 120. The groups' arrange relies on preferred
  // not being under min.
  s.preferred.x = std::max(s.preferred.x, s.min.x);
  s.preferred.y = std::max(s.preferred.y, s.min.y);
  return s;
}

std::vector<RectTransform*> layoutChildrenOf(GameObject& object) {
  std::vector<RectTransform*> out;
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject* child = object.child(i);
    if (!child->activeSelf()) continue;
    if (auto* e = child->getComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    if (RectTransform* rt = rectOf(child)) out.push_back(rt);
  }
  return out;
}

void LayoutElement::reflect(Fields<LayoutElement>& f) {
  f.add("ignoreLayout", &LayoutElement::ignoreLayout)
      .add("minWidth", &LayoutElement::minWidth)
      .add("minHeight", &LayoutElement::minHeight)
      .add("preferredWidth", &LayoutElement::preferredWidth)
      .add("preferredHeight", &LayoutElement::preferredHeight)
      .add("flexibleWidth", &LayoutElement::flexibleWidth)
      .add("flexibleHeight", &LayoutElement::flexibleHeight);
}

ENGINE_COMPONENT(LayoutElement)

}  // namespace engine::ui
