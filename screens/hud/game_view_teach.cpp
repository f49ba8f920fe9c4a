// The HUD's hold on the tutorial pointer overlay: opening it over one of the HUD's controls,
// asking whether one is shown and removing it, and the lesson target line at the top.
#include <string>

#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "framework/ui/guide_overlay.hpp"

namespace {

constexpr const char* kTeachPanel = "Prefabs/teachPanel";
constexpr float kHintDelay = 0.3f;

}  // namespace

engine::ui::RectTransform* GameView::openTeachPanel(engine::GameObject* target, const std::string& text,
                                                    engine::Vec2 textPos, bool hastweener, bool isShow) {
  engine::GameObject* canvas = m_Canvas ? m_Canvas->gameObject() : nullptr;
  if (!canvas || !target) return nullptr;
  // One overlay at a time: a lesson step that replaces it takes the old one away.
  removeTeachPanel();
  engine::GameObject* panel = engine::instantiate(kTeachPanel, canvas);
  auto* guide = panel ? panel->getComponent<GuideOverlay>() : nullptr;
  if (!guide) {
    if (panel) engine::destroy(panel);
    return nullptr;
  }
  panel->transform().setLocalPosition({0, 0});
  panel->transform().setLocalScale({1, 1});
  mTeachPanel = engine::ui::rectOf(panel);
  guide->setTargetObject(target, canvasRect(), hastweener, isShow);
  guide->setDescrib(text, kHintDelay, false);
  guide->setTextPanelPos(textPos);
  return mTeachPanel.get();
}

bool GameView::hasTeachPanel() { return mTeachPanel && !mTeachPanel->gameObject()->isDestroyQueued(); }

void GameView::removeTeachPanel() {
  if (hasTeachPanel()) engine::destroy(mTeachPanel->gameObject());
}

void GameView::RemoveTeachPanel() { removeTeachPanel(); }

void GameView::showTeachTarget(const std::string& msg) {
  engine::GameObject* line = canvasNode("teach_text");
  hud_nodes::show(line, true);
  if (auto* text = hud_nodes::part<engine::ui::Text>(line, "Text_msg")) text->setText(msg);
}

void GameView::closeTeachTargetPanel() { hud_nodes::show(canvasNode("teach_text"), false); }

void GameView::updateTeachMask() {
  if (!hasTeachPanel()) return;
  if (auto* guide = mTeachPanel->gameObject()->getComponent<GuideOverlay>()) guide->updateClip();
}
