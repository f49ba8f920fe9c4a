/*
 * Tracks the registered toggles and switches the others off when one goes on. Toggles register
 * while enabled and call notifyToggleOn() from their own set(); ensureValidState() settles the
 * starting state once.
 */
#include "engine/ui/toggle_group.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/ui/toggle.hpp"

namespace engine::ui {

void ToggleGroup::registerToggle(Toggle* toggle) {
  for (auto& t : toggles_) {
    // A second entry would make the toggle appear twice in activeToggles().
    if (t.get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::unregisterToggle(Toggle* toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle* toggle, bool notify) {
  for (auto& ref : toggles_) {
    Toggle* t = ref.get();
    if (!t || t == toggle || !t->isOn_) continue;
    // Writes the field directly, so the group rule in Toggle::set() is not run again for each one.
    t->isOn_ = false;
    t->showGraphic();
    if (notify) t->onValueChanged.invoke(false);
  }
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_) {
    if (t && t->isOn()) out.push_back(t.get());
  }
  return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Without this, Toggle::set() would turn the last lit toggle straight back on. The group's own
  // setting is restored afterwards.
  allowSwitchOff = true;
  for (auto& ref : toggles_) {
    if (Toggle* t = ref.get()) t->set(false, notify);
  }
  allowSwitchOff = allowed;
}

void ToggleGroup::ensureValidState() {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (!allowSwitchOff && !anyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->set(true, true);
    return;
  }
  auto on = activeToggles();
  // With several on, the earliest registered stays on.
  if (on.size() > 1) notifyToggleOn(on.front(), true);
}

ENGINE_COMPONENT(ToggleGroup)

}  // namespace engine::ui
