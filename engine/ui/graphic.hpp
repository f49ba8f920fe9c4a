#pragma once
// Something the UI draws inside its object's rectangle (an image, a text). A graphic with
// raycastTarget set catches touches over its rectangle and so blocks what lies below it.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/render/quad_frame.hpp"

namespace engine {
class Renderer;
}

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }

  // A colour the graphic is multiplied by on top of its own, set by the control that owns it
  // (a button's pressed tint, a toggle's hidden checkmark); game code keeps `color` for itself.
  Color stateTint() const { return stateTint_; }
  void setStateTint(Color c) { stateTint_ = c; }
  // Colour, state tint and the canvas groups' fade together: what the graphic draws with.
  Color drawColor(float groupAlpha) const {
    Color c = color_ * stateTint_;
    return c.withAlpha(c.a * groupAlpha);
  }

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform* rectTransform() const;

  // Draws into the frame of the object's rectangle; groupAlpha is the canvas groups' fade.
  virtual void draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) = 0;
  // Whether a touch at this UI-space point, already inside the rectangle, hits the graphic.
  // Graphics with holes (the tutorial mask) refine it.
  virtual bool raycastLocationValid(Vec2 uiPoint) const;

  static void reflect(Fields<Graphic>& f);

 protected:
  Color color_ = Color::white();
  Color stateTint_ = Color::white();
  bool raycastTarget_ = true;
};

// The screen frame (renderer space) of a rectangle, following the object's rotation and scale.
QuadFrame screenFrameOf(const RectTransform& rect);

}  // namespace engine::ui
