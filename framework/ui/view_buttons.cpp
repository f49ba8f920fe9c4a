/*
 * Hooks click actions onto the Button beside each component when it awakes; the actions then call
 * the static operations of UIManager.
 */
#include "framework/ui/view_buttons.hpp"

#include <functional>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"

namespace vorn::UI {
namespace {

// Needs the Button on the same object; without one the error names the object's path and the
// action is never attached.
void onClickOf(engine::Component& self, std::function<void()> action) {
  auto* button = self.gameObject()->getComponent<engine::ui::Button>();
  if (!button) {
    engine::log::error(self.gameObject()->path(), ": a view button needs a Button on its object");
    return;
  }
  button->onClick.addListener([action = std::move(action)] {
    AudioManager::playAudio("au_Click");  // every button of the game clicks
    action();
  });
}

}  // namespace

void OpenViewButton::awake() {
  onClickOf(*this, [this] {
    const ViewInfo* info = viewInfo(m_view);
    // The type is looked up at click time. Anything not FullScreen goes to LoadDialg, where open()
    // turns down unknown types and the Nothing kind.
    if (info && info->kind == ViewKind::FullScreen) {
      UIManager::loadView(m_view, nullptr);
    } else {
      UIManager::LoadDialg(m_view, nullptr);
    }
  });
}

void CloseViewButton::awake() {
  onClickOf(*this, [this] {
    // Searching through the parents lets the button sit at any depth inside its view.
    if (auto* view = gameObject()->getComponentInParent<BaseUI>()) UIManager::DestoryView(view);
  });
}

}  // namespace vorn::UI

ENGINE_COMPONENT_NAMED(vorn::UI::OpenViewButton, "OpenViewButton")
ENGINE_COMPONENT_NAMED(vorn::UI::CloseViewButton, "CloseViewButton")
