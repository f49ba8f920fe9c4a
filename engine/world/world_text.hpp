#pragma once
// A line of text standing in the world at its object's transform (names over characters): laid
// out at fontSize pixels and drawn at characterSize world units a pixel, centred on the object.
//
//   auto* label = obj->addComponent<engine::WorldText>();
//   label->setText("Trader");
//   label->sortingLayer = "top";
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class WorldText : public Component, public WorldDrawable {
 public:
  Color color = Color::white();
  int fontSize = 32;
  float characterSize = 0.01f;  // world units per laid-out pixel
  float lineSpacing = 1;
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
  TextSettings laidOut_;
  bool dirty_ = true;
};

}  // namespace engine
