/*
 * Carries a view from its start to its destruction and tracks its focus. start raises the canvas,
 * passes the stored parameters to initView, starts initViewFinish and lifts the sliding panel,
 * which the routine brings back down a frame later. m_paramSession therefore has to be set before
 * start runs. Gaining focus ends in onReAppear, losing it in onDisAppear.
 */
#include "framework/ui/base_ui.hpp"

#include <utility>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/ui/ui_manager.hpp"

namespace vorn::UI {
namespace {

constexpr float kSlideDistance = 500;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void BaseUI::IsFocusView(bool focus) {
  if (focus) {
    requestFocus();
    return;
  }
  // Unlike loseFocus, this tells the view it disappeared even when it did not have the focus.
  m_hasFocus = false;
  onDisAppear();
}

void BaseUI::requestFocus() {
  if (m_hasFocus) return;
  // The view's own manager goes first and the shared one is the fallback; with neither, the view
  // still takes the focus but no stack is reordered.
  UIManager* manager = m_manager ? m_manager.get() : UIManager::instance.get();
  if (manager) manager->setToTop(this);
  m_hasFocus = true;
  raiseCanvas();
  onReAppear();
}

void BaseUI::loseFocus() {
  if (!m_hasFocus) return;
  m_hasFocus = false;
  onDisAppear();
}

void BaseUI::raiseCanvas() {
  if (!m_Canvas) m_Canvas = gameObject()->getComponentInChildren<engine::ui::Canvas>(true);
  // A layout without a canvas has nothing to raise; the counter is left for those that do.
  if (!m_Canvas) return;
  // Takes the counter's value, then moves it on: at 7 this canvas gets 7 and the next one raised
  // gets 8, above it.
  m_Canvas->setSortingOrder(UIManager::m_maxCanvasSortLayer++);
}

void BaseUI::addExitListener(std::function<void(BaseUI*)> listener) { m_exitListener.add(std::move(listener)); }

engine::GameObject* BaseUI::Find(engine::GameObject* parent, std::string_view name, bool isConChild) {
  if (!parent) return nullptr;
  if (!isConChild) return parent->find(name);
  for (size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->child(i);
    if (child->name() == name) return child;
    if (engine::GameObject* below = Find(child, name, true)) return below;
  }
  return nullptr;
}

void BaseUI::exitToast(engine::GameObject* go) { engine::destroy(go); }

void BaseUI::start() {
  m_Canvas = nullptr;
  raiseCanvas();
  initView(m_paramSession);
  startCoroutine(initViewFinish());
  if (m_tweenTransform) {
    // Settle the rectangle first, so the layout pass keeps the move instead of the layout's place.
    m_tweenTransform->sync();
    // The relative move in initViewFinish undoes this offset: a panel at y 0 goes to 500 and
    // slides back to 0. An override that leaves out the base routine leaves the panel up there.
    m_tweenTransform->transform().translate({0, kSlideDistance});
  }
}

void BaseUI::initView(std::shared_ptr<uiParam>) {}

engine::Routine BaseUI::initViewFinish() {
  co_await engine::nextFrame();
  if (m_tweenTransform) {
    engine::tween::localMove(&m_tweenTransform->transform(), {0, -kSlideDistance}, kSlideSeconds)
        .setRelative()
        .setEase(engine::Ease::OutBack);
  }
}

void BaseUI::onDisAppear() {}
void BaseUI::onReAppear() {}

// An override must call this one, or the exit listeners are not told.
void BaseUI::onDestroy() { m_exitListener.invoke(this); }

void BaseUI::reflect(engine::Fields<BaseUI>& f) { f.add("m_tweenTransform", &BaseUI::m_tweenTransform); }

}  // namespace vorn::UI

ENGINE_COMPONENT_NAMED(vorn::UI::BaseUI, "BaseUI")
