#pragma once
// Layout glue of the authoring screens: the layout binds a button to an operation of the screen
// by name ("keyExport"), and a tap plays the click and calls it on the nearest object above
// the button whose component offers an operation of that name.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class OperationButton : public engine::Component {
 public:
  std::string m_operation;

  // Calls the operation from `from` upwards; false when nothing above offers it.
  static bool call(engine::GameObject* from, const std::string& operation);

  static void reflect(engine::Fields<OperationButton>& f) { f.add("m_operation", &OperationButton::m_operation); }

 protected:
  void awake() override;
};
