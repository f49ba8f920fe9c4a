#pragma once
// The tutorial's pointer overlay ("Prefabs/teachPanel"). Declared ahead for the dialogue view's
// reputation lesson; defined by its owner, the HUD code, which replaces this file.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

class GuidView : public engine::Component {
 public:
  // Declared ahead for the dialogue view's reputation lesson; defined by its owner.
  void setTargetObject(engine::GameObject* obj, engine::ui::RectTransform* mCanvas, bool hastweener, bool isShow);
  void setDescrib(const std::string& msg, float delay, bool isSpecial);
  void setTextPanelPos(engine::Vec2 pos);
};
