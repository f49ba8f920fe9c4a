#pragma once
// A line of text standing in the world at its object's transform: damage numbers, HP figures
// over a creature's bar. It is drawn with the world's sprites, sorted by its sorting layer and
// order, centred on its object; its height in world units is `height` (the font is laid out
// at fontSize pixels and scaled to it).
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class WorldText : public Component, public WorldDrawable {
 public:
  Color color = Color::white();
  int fontSize = 28;
  FontStyle fontStyle = FontStyle::Bold;
  float height = 0.3f;  // world units of one line
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  const std::string& drawSortingLayer() const override { return sortingLayer; }
  int drawSortingOrder() const override { return sortingOrder; }
  float drawSortHeight() const override { return transform().position().y; }
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;

  static void reflect(Fields<WorldText>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::string text_;
  TextLayout layout_;
  bool dirty_ = true;
};

}  // namespace engine
