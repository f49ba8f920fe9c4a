#include "engine/world/text_mesh.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void TextMesh::setText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  dirty_ = true;
}

void TextMesh::setFontSize(int size) {
  if (settings_.fontSize == size) return;
  settings_.fontSize = size;
  dirty_ = true;
}

void TextMesh::setAlignment(TextAnchor alignment) {
  if (settings_.alignment == alignment) return;
  settings_.alignment = alignment;
  dirty_ = true;
}

const TextLayout& TextMesh::layout() {
  if (!dirty_) return layout_;
  settings_.horizontalOverflow = HorizontalOverflow::Overflow;
  settings_.verticalOverflow = VerticalOverflow::Overflow;
  // Laid out twice: once unbounded for its size, then in a box of exactly that size, so the
  // alignment of the lines works inside the text's own box.
  const Vec2 box{preferredTextWidth(text_, settings_), 0};
  layoutText(text_, settings_, {box.x, preferredTextHeight(text_, settings_, box.x)}, layout_);
  dirty_ = false;
  return layout_;
}

Vec2 TextMesh::worldSize() { return layout().extents * worldPerPixel(); }

void TextMesh::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (text_.empty()) return;
  const TextLayout& l = layout();
  const float unit = worldPerPixel();
  const Vec2 size = l.extents * unit;
  const Vec2 f = anchorFraction(anchor_);
  // The box's top-left corner in object space (y up), from the anchor point on the position.
  const Vec2 topLeft{-f.x * size.x, f.y * size.y};
  const Affine m = worldToScreen * transform().localToWorld();
  QuadFrame frame;
  frame.origin = m.apply(topLeft);
  frame.right = m.applyVector({unit, 0});
  frame.down = m.applyVector({0, -unit});
  frame.size = l.extents;
  renderer.drawText(l, frame, color);
}

void TextMesh::onEnable() { WorldDrawList::join(*this); }
void TextMesh::onDisable() { WorldDrawList::leave(*this); }

void TextMesh::reflect(Fields<TextMesh>& f) {
  f.setter<std::string>("text", [](TextMesh& t, const std::string& s) { t.setText(s); })
      .setter<int>("fontSize", [](TextMesh& t, const int& v) { t.setFontSize(v); })
      .setter<float>("characterSize", [](TextMesh& t, const float& v) { t.setCharacterSize(v); })
      .add("color", &TextMesh::color)
      .add("sortingLayer", &TextMesh::sortingLayer)
      .add("sortingOrder", &TextMesh::sortingOrder);
}

ENGINE_COMPONENT(TextMesh)

}  // namespace engine
