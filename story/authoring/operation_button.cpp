#include "story/authoring/operation_button.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "framework/services/audio_manager.hpp"

ENGINE_COMPONENT(OperationButton)

bool OperationButton::call(engine::GameObject* from, const std::string& operation) {
  for (engine::GameObject* go = from; go; go = go->parent()) {
    for (size_t i = 0; i < go->componentCount(); ++i) {
      if (go->componentAt(i)->receiveMessage(operation, {})) return true;
    }
  }
  engine::log::error("no screen above ", from ? from->path() : "nothing", " offers the operation ", operation);
  return false;
}

void OperationButton::awake() {
  auto* button = gameObject()->getComponent<engine::ui::Button>();
  if (!button) {
    engine::log::error(gameObject()->path(), ": an operation button needs a Button");
    return;
  }
  button->onClick.addListener([this] {
    AudioManager::playAudio("au_Click");
    call(gameObject(), m_operation);
  });
}
