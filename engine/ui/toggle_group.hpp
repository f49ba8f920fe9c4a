#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void registerToggle(Toggle* toggle);
  void unregisterToggle(Toggle* toggle);
  // Turns every other toggle off.
  void notifyToggleOn(Toggle* toggle, bool notify = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  void setAllTogglesOff(bool notify = true);
  // One toggle on when switching off is not allowed, never more than one.
  void ensureValidState();

  static void reflect(Fields<ToggleGroup>& f) { f.add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

 protected:
  void start() override { ensureValidState(); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
