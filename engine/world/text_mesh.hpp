#pragma once
// A text in the world at its object's transform, drawn and sorted with the sprites (speech
// bubbles, captions over characters). It is laid out in pixels of fontSize on one line per
// explicit line break (nothing wraps by itself) and drawn at characterSize / 10 world units per
// pixel, so characterSize 0.1 puts 100 pixels in a world unit, the scale of the game's camera.
// The anchor (set in code) says which point of the text's box sits on the object's position.
//
//   auto* caption = obj->addComponent<engine::TextMesh>();
//   caption->setText("Return home...");
//   caption->sortingLayer = "top";
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class TextMesh : public Component, public WorldDrawable {
 public:
  Color color = Color::white();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  int fontSize() const { return settings_.fontSize; }
  void setFontSize(int size);
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float size) { characterSize_ = size; }
  TextAnchor anchor() const { return anchor_; }
  void setAnchor(TextAnchor anchor) { anchor_ = anchor; }
  // How the lines line up among themselves (left, centre, right).
  void setAlignment(TextAnchor alignment);

  // World units per pixel of the layout.
  float worldPerPixel() const { return characterSize_ / 10; }
  // The laid-out text's width and height in world units, before the transform's scale.
  Vec2 worldSize();

  const std::string& drawSortingLayer() const override { return sortingLayer; }
  int drawSortingOrder() const override { return sortingOrder; }
  float drawSortHeight() const override { return transform().position().y; }
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;

  static void reflect(Fields<TextMesh>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  const TextLayout& layout();

  std::string text_;
  TextSettings settings_;
  float characterSize_ = 0.1f;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TextLayout layout_;
  bool dirty_ = true;
};

}  // namespace engine
