#pragma once
// Layout glue between a button on the same object and the view stack, for layouts that open or
// close views without a screen of their own to do it: OpenViewButton opens a view (a full-screen
// view replaces the stack, a dialog goes over it), CloseViewButton closes the view it sits in.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "framework/ui/ui_view.hpp"

namespace vorn::UI {

class OpenViewButton : public engine::Component {
 public:
  ui_view m_view = ui_view_none;
  static void reflect(engine::Fields<OpenViewButton>& f) { f.add("m_view", &OpenViewButton::m_view); }

 protected:
  void awake() override;
};

class CloseViewButton : public engine::Component {
 public:
  static void reflect(engine::Fields<CloseViewButton>&) {}

 protected:
  void awake() override;
};

}  // namespace vorn::UI
