#pragma once
// A text in its rectangle: markup colours, wrapping, alignment, best fit, and the preferred
// size layout code reads. The layout is kept and redone only when the text, a setting or the
// rectangle's size changes, so drawing a screen of text every frame costs no rasterising.
#include <string>
#include <string_view>

#include "engine/render/text_layout.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/named_enum.hpp"

namespace engine::ui {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  int fontSize() const { return settings_.fontSize; }
  void setFontSize(int size) { change(settings_.fontSize, size); }
  FontStyle fontStyle() const { return settings_.fontStyle; }
  void setFontStyle(FontStyle s) { change(settings_.fontStyle, s); }
  TextAnchor alignment() const { return settings_.alignment; }
  void setAlignment(TextAnchor a) { change(settings_.alignment, a); }
  float lineSpacing() const { return settings_.lineSpacing; }
  void setLineSpacing(float s) { change(settings_.lineSpacing, s); }
  bool supportRichText() const { return settings_.richText; }
  void setSupportRichText(bool on) { change(settings_.richText, on); }
  HorizontalOverflow horizontalOverflow() const { return settings_.horizontalOverflow; }
  void setHorizontalOverflow(HorizontalOverflow o) { change(settings_.horizontalOverflow, o); }
  VerticalOverflow verticalOverflow() const { return settings_.verticalOverflow; }
  void setVerticalOverflow(VerticalOverflow o) { change(settings_.verticalOverflow, o); }
  bool resizeTextForBestFit() const { return settings_.bestFit; }
  void setResizeTextForBestFit(bool on) { change(settings_.bestFit, on); }
  int resizeTextMinSize() const { return settings_.minSize; }
  int resizeTextMaxSize() const { return settings_.maxSize; }
  void setResizeTextMinSize(int size) { change(settings_.minSize, size); }
  void setResizeTextMaxSize(int size) { change(settings_.maxSize, size); }
  // Layouts name a font; every name draws with the game's font (DejaVu Sans with Chinese fallback).
  const std::string& font() const { return font_; }

  const TextSettings& settings() const { return settings_; }

  // Width of the text on one line per explicit line break; height of the text wrapped at the
  // rectangle's current width.
  float preferredWidth() const;
  float preferredHeight() const;

  // The layout for the rectangle's current size.
  const TextLayout& layout();

  void draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) override;

  static void reflect(Fields<Text>& f);

 private:
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    dirty_ = true;
  }
  const TextLayout& layoutFor(Vec2 size);

  std::string text_;
  std::string font_ = "Arial";
  TextSettings settings_;
  TextLayout layout_;
  Vec2 laidOutSize_{-1, -1};
  bool dirty_ = true;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                     "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
ENGINE_UI_NAMED_ENUM(engine::FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic")
ENGINE_UI_NAMED_ENUM(engine::HorizontalOverflow, "Wrap", "Overflow")
ENGINE_UI_NAMED_ENUM(engine::VerticalOverflow, "Truncate", "Overflow")
