/*
 * Draws a text centred on its object, laying it out in pixels and scaling it into the world with
 * the draw frame. The layout is kept between frames and redone when setText has marked it dirty or
 * the settings built from the public fields differ from those last used.
 */
#include "engine/world/world_text.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

void WorldText::setText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  dirty_ = true;
}

void WorldText::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (text_.empty() || characterSize <= 0) return;
  TextSettings s;
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  s.alignment = TextAnchor::MiddleCenter;
  s.horizontalOverflow = HorizontalOverflow::Overflow;
  s.verticalOverflow = VerticalOverflow::Overflow;
  const float width = preferredTextWidth(text_, s);
  const float height = preferredTextHeight(text_, s, width);
  const Vec2 box{width, height};
  // fontSize and lineSpacing are plain fields that can change without a call, so the settings are
  // compared here.
  if (dirty_ || !(s == laidOut_)) {
    layoutText(text_, s, box, layout_);
    laidOut_ = s;
    dirty_ = false;
  }
  const Affine m = worldToScreen * transform().localToWorld();
  QuadFrame frame;
  // The frame starts at the text's top-left corner: 200 by 40 pixels at 0.01 units a pixel start
  // at (-1, 0.2). The right and down vectors are one laid-out pixel long.
  frame.origin = m.apply({-width * 0.5f * characterSize, height * 0.5f * characterSize});
  frame.right = m.applyVector({characterSize, 0});
  frame.down = m.applyVector({0, -characterSize});
  frame.size = box;
  renderer.drawText(layout_, frame, color);
}

void WorldText::onEnable() { WorldDrawList::join(*this); }

void WorldText::onDisable() { WorldDrawList::leave(*this); }

void WorldText::reflect(Fields<WorldText>& f) {
  // Goes through setText so that a text set by reflection also marks the layout dirty.
  f.setter<std::string>("text", [](WorldText& t, const std::string& v) { t.setText(v); })
      .add("color", &WorldText::color)
      .add("fontSize", &WorldText::fontSize)
      .add("characterSize", &WorldText::characterSize)
      .add("lineSpacing", &WorldText::lineSpacing)
      .add("sortingLayer", &WorldText::sortingLayer)
      .add("sortingOrder", &WorldText::sortingOrder);
}

ENGINE_COMPONENT(WorldText)

}  // namespace engine
