/*
 * Measures, lays out and draws a string, keeping the last layout until it no longer fits. Setters
 * mark the layout dirty, and layoutFor() rebuilds it on the next request if it is dirty or the
 * size differs. Both draw() and layout() go through that one cache, while the preferred sizes are
 * measured afresh on each call.
 */
#include "engine/ui/text.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void Text::setText(std::string_view text) {
  // Setting the same text again keeps the layout, so callers may assign it every frame.
  if (text_ == text) return;
  text_ = text;
  dirty_ = true;
}

float Text::preferredWidth() const {
  TextSettings s = settings_;
  // Best fit is turned off in a copy, so the measure is of the set font size and not of one fitted
  // to the present rectangle.
  s.bestFit = false;
  return preferredTextWidth(text_, s);
}

float Text::preferredHeight() const {
  TextSettings s = settings_;
  s.bestFit = false;
  RectTransform* rt = rectTransform();
  // Without a rectangle the wrapping width passed is 0.
  return preferredTextHeight(text_, s, rt ? rt->width() : 0);
}

const TextLayout& Text::layoutFor(Vec2 size) {
  if (dirty_ || size != laidOutSize_) {
    // The colour is applied when drawing, so fades and colour changes never re-lay the text.
    TextSettings s = settings_;
    s.color = Color::white();
    layoutText(text_, s, size, layout_);
    // Size and flag are recorded together with the layout; leaving either stale would rebuild it
    // on each call or keep an outdated one.
    laidOutSize_ = size;
    dirty_ = false;
  }
  // A reference to the one cached layout: a later call with another size or changed settings
  // overwrites it.
  return layout_;
}

const TextLayout& Text::layout() {
  RectTransform* rt = rectTransform();
  return layoutFor(rt ? rt->size() : Vec2{});
}

void Text::draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) {
  if (text_.empty()) return;
  const TextLayout& l = layoutFor(frame.size);
  renderer.drawText(l, frame, drawColor(groupAlpha));
}

void Text::reflect(Fields<Text>& f) {
  // Layout settings go through their setters, so that a change marks the layout dirty. The font
  // name is bound directly because layoutText() is not given it.
  f.inherit<Graphic>()
      .setter<std::string>("text", [](Text& t, const std::string& s) { t.setText(s); })
      .add("font", &Text::font_)
      .setter<int>("fontSize", [](Text& t, const int& v) { t.setFontSize(v); })
      .setter<FontStyle>("fontStyle", [](Text& t, const FontStyle& v) { t.setFontStyle(v); })
      .setter<TextAnchor>("alignment", [](Text& t, const TextAnchor& v) { t.setAlignment(v); })
      .setter<float>("lineSpacing", [](Text& t, const float& v) { t.setLineSpacing(v); })
      .setter<bool>("richText", [](Text& t, const bool& v) { t.setSupportRichText(v); })
      .setter<HorizontalOverflow>("horizontalOverflow", [](Text& t, const HorizontalOverflow& v) { t.setHorizontalOverflow(v); })
      .setter<VerticalOverflow>("verticalOverflow", [](Text& t, const VerticalOverflow& v) { t.setVerticalOverflow(v); })
      .setter<bool>("bestFit", [](Text& t, const bool& v) { t.setResizeTextForBestFit(v); })
      .setter<int>("minSize", [](Text& t, const int& v) { t.setResizeTextMinSize(v); })
      .setter<int>("maxSize", [](Text& t, const int& v) { t.setResizeTextMaxSize(v); });
}

ENGINE_COMPONENT(Text)

}  // namespace engine::ui
