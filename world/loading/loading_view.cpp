#include "world/loading/loading_view.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "framework/core/global.hpp"

ENGINE_COMPONENT(LoadingView)

namespace {

constexpr float kFadeTime = 1.0f;
constexpr float kDotsTime = 1.5f;

const std::string* pick(const std::vector<std::string>& tips) {
  if (tips.empty()) return nullptr;
  return &tips[static_cast<size_t>(engine::random::range(0, static_cast<int>(tips.size()) - 1))];
}

}  // namespace

void LoadingView::reflect(engine::Fields<LoadingView>& f) {
  f.add("m_panel", &LoadingView::m_panel)
      .add("m_bg", &LoadingView::m_bg)
      .add("m_tips", &LoadingView::m_tips)
      .add("m_desEn", &LoadingView::m_desEn)
      .add("m_desCh", &LoadingView::m_desCh)
      .add("loading", &LoadingView::loading);
}

void LoadingView::start() {
  if (m_bg) m_bg->setAlpha(0);
  if (m_tips) {
    // A layout without tips shows none rather than a stale text.
    const std::string* tip = pick(vorn::Global::chinese() ? m_desCh : m_desEn);
    m_tips->setText(tip ? *tip : std::string());
  }
  if (m_bg) engine::tween::fade(m_bg.get(), 1, kFadeTime);
  if (m_panel) m_panel->setColor(engine::Color::black());
  if (loading) {
    loading->setText("Loading");
    // Each round types the three dots again over "Loading".
    engine::tween::typeText(loading.get(), "Loading...", kDotsTime).setLoops(-1);
  }
}

void LoadingView::exitLoading() {
  if (m_bg) engine::tween::kill(m_bg.get());
  if (m_panel) {
    m_panel->setColor(engine::Color::clear());
    // The world shows again: the last second of the fade must not swallow the player's touches.
    m_panel->setRaycastTarget(false);
  }
  if (m_tips) m_tips->gameObject()->setActive(false);
  if (loading) loading->gameObject()->setActive(false);
  if (m_bg) engine::tween::fade(m_bg.get(), 0, kFadeTime);
  engine::destroy(gameObject(), kFadeTime);
}
