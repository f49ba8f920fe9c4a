#include "engine/world/world_text.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void WorldText::setText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  dirty_ = true;
}

void WorldText::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (text_.empty() || height <= 0) return;
  TextSettings settings;
  settings.fontSize = fontSize;
  settings.fontStyle = fontStyle;
  settings.alignment = TextAnchor::MiddleCenter;
  settings.horizontalOverflow = HorizontalOverflow::Overflow;
  settings.verticalOverflow = VerticalOverflow::Overflow;
  settings.richText = false;
  if (dirty_ || layout_.fontSize != fontSize) {
    const float lineH = lineHeight(fontSize, fontStyle);
    layoutText(text_, settings, {preferredTextWidth(text_, settings) + 2, lineH}, layout_);
    dirty_ = false;
  }
  // One line of text is `height` world units; the layout's pixels are scaled to fit.
  const float pixelsPerUnit = layout_.extents.y / height;
  const Affine m = worldToScreen * transform().localToWorld();
  const Vec2 half = layout_.extents / (2 * pixelsPerUnit);
  QuadFrame frame;
  frame.origin = m.apply({-half.x, half.y});
  frame.right = m.applyVector({1 / pixelsPerUnit, 0});
  frame.down = m.applyVector({0, -1 / pixelsPerUnit});
  frame.size = layout_.extents;
  renderer.drawText(layout_, frame, color);
}

void WorldText::onEnable() { WorldDrawList::join(*this); }
void WorldText::onDisable() { WorldDrawList::leave(*this); }

void WorldText::reflect(Fields<WorldText>& f) {
  f.setter<std::string>("text", [](WorldText& t, const std::string& s) { t.setText(s); })
      .add("color", &WorldText::color)
      .add("fontSize", &WorldText::fontSize)
      .add("height", &WorldText::height)
      .add("sortingLayer", &WorldText::sortingLayer)
      .add("sortingOrder", &WorldText::sortingOrder);
}

ENGINE_COMPONENT(WorldText)

}  // namespace engine
