/*
 * Holds an on/off state, shows it by tinting a graphic and settles it with an optional group. Taps
 * and setters meet in set(), which lets the group overrule a switch-off before listeners hear.
 * Group membership follows enabling and disabling.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/ui/toggle_group.hpp"

namespace engine::ui {

void Toggle::awake() {
  Selectable::awake();
  showGraphic();
}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group_.get()) g->registerToggle(this);
  showGraphic();
}

void Toggle::onDisable() {
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
  Selectable::onDisable();
}

void Toggle::setGroup(ToggleGroup* group) {
  // Leaves the old group first, so that no two groups count this toggle.
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->registerToggle(this);
    if (isOn_) group->notifyToggleOn(this);
  }
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g;
  showGraphic();
}

void Toggle::set(bool on, bool notify) {
  const bool before = isOn_;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ is already updated, so anyTogglesOn() counts the new state. Tapping the only lit
    // toggle finds none on, puts it back to true, and no change is announced.
    if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->notifyToggleOn(this, notify);
    }
  }
  showGraphic();
  if (notify && isOn_ != before) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic() {
  // Off is a clear tint; the graphic itself stays enabled.
  if (Graphic* g = graphic_.get()) g->setStateTint(isOn_ ? Color::white() : Color::clear());
}

void Toggle::onPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::reflect(Fields<Toggle>& f) {
  f.inherit<Selectable>()
      .add("isOn", &Toggle::isOn_)
      .add("group", &Toggle::group_)
      .add("graphic", &Toggle::graphic_);
}

ENGINE_COMPONENT(Toggle)

}  // namespace engine::ui
