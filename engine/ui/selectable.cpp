/*
 * Shows a control as normal, pressed or disabled by tinting its target graphic or swapping its
 * sprite. Events and setters change the flags and call applyState, which derives the state afresh
 * and records what it showed. update compares that record with the present state and applies any
 * difference.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace engine::ui {

void ColorBlock::reflect(Fields<ColorBlock>& f) {
  f.add("normalColor", &ColorBlock::normalColor)
      .add("highlightedColor", &ColorBlock::highlightedColor)
      .add("pressedColor", &ColorBlock::pressedColor)
      .add("disabledColor", &ColorBlock::disabledColor)
      .add("colorMultiplier", &ColorBlock::colorMultiplier);
}

void SpriteState::reflect(Fields<SpriteState>& f) {
  f.add("highlightedSprite", &SpriteState::highlightedSprite)
      .add("pressedSprite", &SpriteState::pressedSprite)
      .add("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::awake() {
  // A graphic already assigned wins over the object's own.
  if (!targetGraphic_) targetGraphic_ = gameObject()->getComponent<Graphic>();
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  // Otherwise a control switched off while held would look pressed when switched on again.
  if (!on) pressed_ = false;
  applyState();
}

bool Selectable::isInteractable() const { return interactable_ && groupStateOf(gameObject()).interactable; }

void Selectable::onPointerDown(PointerEventData&) {
  if (!isInteractable()) return;
  pressed_ = true;
  applyState();
}

// Not guarded by isInteractable, so a control disabled during a press still lets go.
void Selectable::onPointerUp(PointerEventData&) {
  pressed_ = false;
  applyState();
}

void Selectable::onEnable() { applyState(); }

void Selectable::onDisable() {
  pressed_ = false;
  applyState();
}

// Canvas groups can switch controls off at any time; the look follows each frame.
void Selectable::update() {
  if (!shownOnce_ || currentState() != shown_) applyState();
}

Selectable::State Selectable::currentState() const {
  // Disabled wins over pressed.
  if (!isInteractable()) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::applyState() {
  Graphic* g = targetGraphic_.get();
  // Leaving before shownOnce_ is set makes update try again each frame until there is a graphic.
  if (!g) return;
  const State state = currentState();
  shown_ = state;
  shownOnce_ = true;
  if (transition == Transition::ColorTint) {
    Color c = state == State::Pressed ? colors.pressedColor : state == State::Disabled ? colors.disabledColor : colors.normalColor;
    // The multiplier leaves alpha alone, so it brightens or darkens without changing opacity.
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier, c.a};
    g->setStateTint(c);
    return;
  }
  if (transition != Transition::SpriteSwap) return;
  auto* image = dynamic_cast<Image*>(g);
  if (!image) return;
  // The normal sprite is read once, before the first swap; read later, it could be the pressed
  // one.
  if (!haveNormalSprite_) {
    normalSprite_ = image->sprite();
    haveNormalSprite_ = true;
  }
  const std::string& swap = state == State::Pressed ? spriteState.pressedSprite
                            : state == State::Disabled ? spriteState.disabledSprite
                                                       : normalSprite_;
  // A state without a sprite of its own shows the normal one.
  image->setSprite(swap.empty() ? normalSprite_ : swap);
}

void Selectable::reflect(Fields<Selectable>& f) {
  f.add("interactable", &Selectable::interactable_)
      .add("transition", &Selectable::transition)
      .add("colors", &Selectable::colors)
      .add("spriteState", &Selectable::spriteState)
      .add("targetGraphic", &Selectable::targetGraphic_);
}

}  // namespace engine::ui
