#pragma once
// What a screen asks of the tutorial's pointer overlay ("Prefabs/teachPanel", the story's
// GuidView): every screen that teaches (the HUD, the bag, the storehouse, crafting, the world
// map, the pick list) points it at one of its controls, so they reach it through this face and
// none of them has to link the story's code. Make one under the screen's canvas node:
//
//   GuideOverlay* guide = GuideOverlay::openUnder(canvasNode);
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

class GuideOverlay {
 public:
  virtual ~GuideOverlay() = default;
  // A new overlay ("Prefabs/teachPanel") under the canvas node, at its centre and unscaled; null
  // (and nothing left behind) when the layout or its controller is missing.
  static GuideOverlay* openUnder(engine::GameObject* canvas);
  // The overlay's own node, which ends the step when destroyed.
  virtual engine::GameObject* node() const = 0;
  // Points at obj; mCanvas is the caller's canvas node. With hastweener the hole stays where it
  // is; with isShow it fits at once instead of shrinking onto obj.
  virtual void setTargetObject(engine::GameObject* obj, engine::ui::RectTransform* mCanvas, bool hastweener,
                               bool isShow) = 0;
  // Fits the hole again to a target that has moved.
  virtual void updateClip() = 0;
  virtual void setDescrib(const std::string& msg, float delay, bool isSpecial) = 0;
  virtual void setTextPanelPos(engine::Vec2 pos) = 0;
  virtual void setMaskColor(engine::Color c) = 0;
  virtual void setArrowAnimation(const std::string& anima) = 0;
  // The mask takes every touch, the hole's too, for a step that advances by a tap anywhere.
  virtual void catchEveryTouch(bool on) = 0;
  // The arrow and the hint panel, which some lessons hide, show or move themselves.
  virtual engine::GameObject* arrow() const = 0;
  virtual engine::GameObject* textPanel() const = 0;
};
