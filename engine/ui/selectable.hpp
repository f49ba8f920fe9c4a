#pragma once
// The common part of controls a finger can press: an interactable switch (also off when a
// canvas group above says so) and a look per state, either a colour tint on the target graphic
// or a sprite swap of the target image.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/named_enum.hpp"

namespace engine::ui {

enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor = Color::fromBytes(245, 245, 245);
  Color pressedColor = Color::fromBytes(200, 200, 200);
  Color disabledColor = Color::fromBytes(200, 200, 200, 128);
  float colorMultiplier = 1;

  static void reflect(Fields<ColorBlock>& f);
};

struct SpriteState {
  std::string highlightedSprite, pressedSprite, disabledSprite;
  static void reflect(Fields<SpriteState>& f);
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Interactable and not switched off by a canvas group.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }

  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;

  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;

  static void reflect(Fields<Selectable>& f);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  // Puts the target graphic in the look of the current state.
  void applyState();

 private:
  enum class State { Normal, Pressed, Disabled };
  State currentState() const;

  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  std::string normalSprite_;  // the target image's own sprite, restored after a swap
  bool haveNormalSprite_ = false;
  State shown_ = State::Normal;
  bool shownOnce_ = false;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::Transition, "None", "ColorTint", "SpriteSwap")
