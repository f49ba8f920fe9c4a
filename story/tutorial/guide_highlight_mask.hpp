#pragma once
// The darkening mask of the tutorial pointer overlay: a screen-filling graphic with a
// rectangular hole over the clip frame. It draws four bands around the hole in its colour, and
// it catches every touch outside the hole (and, while disTouch is set, inside it too), so the
// control under the hole is the only one the player can press.
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vornUI {

class GuideHighlightMask : public engine::ui::Image {
 public:
  engine::Ref<engine::ui::RectTransform> mrectclip;  // the clip frame whose rectangle is the hole
  bool disTouch = false;  // catch every touch, also inside the hole

  // The hole takes this frame's rectangle, wherever the frame moves or scales: the mask is drawn
  // anew every frame, so a frame being animated is followed without being told.
  void setClip(engine::ui::RectTransform* rectclip) { mrectclip = rectclip; }
  // The hole in UI space, or none without a clip frame.
  bool holeRect(engine::Rect& out) const;

  bool raycastLocationValid(engine::Vec2 uiPoint) const override;
  void draw(engine::Renderer& renderer, const engine::QuadFrame& frame, float groupAlpha) override;

  static void reflect(engine::Fields<GuideHighlightMask>& f);
};

}  // namespace vornUI
