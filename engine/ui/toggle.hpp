#pragma once
// An on/off control. Its graphic (the checkmark) shows while it is on. In a toggle group,
// turning one on turns the others off, and unless the group allows switching off, the one that
// is on cannot be turned off by tapping it.
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { set(on, true); }
  // Without calling the listeners.
  void setIsOnWithoutNotify(bool on) { set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* g);

  void onPointerClick(PointerEventData& event) override;

  static void reflect(Fields<Toggle>& f);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void showGraphic();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine::ui
