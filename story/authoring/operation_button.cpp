/*
 * Runs a button's named operation by offering it to the components of the button's own object,
 * then of each parent in turn, until one accepts.
 */
#include "story/authoring/operation_button.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "story/authoring/authoring_ui.hpp"

ENGINE_COMPONENT(OperationButton)

bool OperationButton::call(engine::GameObject* from, const std::string& operation) {
  for (engine::GameObject* go = from; go; go = go->parent()) {
    for (size_t i = 0; i < go->componentCount(); ++i) {
      // The first component to accept ends the search, so an inner screen takes precedence over an
      // outer one.
      if (go->componentAt(i)->receiveMessage(operation, {})) return true;
    }
  }
  engine::log::error("no screen above ", from ? from->path() : "nothing", " offers the operation ", operation);
  return false;
}

void OperationButton::awake() {
  authoring_ui::onTap(gameObject(), "", [this] { call(gameObject(), m_operation); });
}
