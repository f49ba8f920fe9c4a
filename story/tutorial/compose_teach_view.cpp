/*
 * Shows one lesson panel out of several and, when closed, moves the story on to match the panel
 * that was shown. start settles the index first, since both the choice of panel and the branch
 * taken in keyExit depend on it. It then wires the close button and slides the body in. keyExit
 * runs from that button, reads the index once more and destroys the view as its last act.
 */
#include "story/tutorial/compose_teach_view.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/control_bench_type.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

namespace {

constexpr float kSlideHeight = 500;
constexpr float kSlideSeconds = 0.5f;
constexpr int kMechanicsCinema = 36;
constexpr int kSewingTask = 19;
constexpr int kChemistryTask = 17;

// Null while no game control exists; keyExit then skips the story step but still closes the
// dialog.
GameControl* control() { return GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr; }

}  // namespace

void composeTeachView::reflect(engine::Fields<composeTeachView>& f) {
  f.inherit<BaseUI>().add("m_pawn", &composeTeachView::m_pawn).add("m_RootBg", &composeTeachView::m_RootBg);
}

void composeTeachView::start() {
  // The HUD hands the bench over with the dialog's parameters.
  if (m_paramSession) {
    // The field's current value is the fallback, so an index set directly on the view survives
    // when the parameters lack the key.
    const auto bench = static_cast<ControlBench_type>(m_curShowIdx);
    m_curShowIdx = m_paramSession->GetObjectValue<ControlBench_type>("m_curShowIdx", bench);
  }
  if (engine::GameObject* close = gameObject()->find("Canvas/RootBg/CloseButton")) {
    if (auto* button = close->getComponent<engine::ui::Button>()) {
      // Listeners already on the button are dropped, leaving keyExit as its one handler.
      button->onClick.removeAllListeners();
      button->onClick.addListener([this] { keyExit(); });
    }
  }
  if (m_RootBg) {
    // Settled first, so that the layout pass keeps the move instead of the layout's place.
    if (auto* rect = m_RootBg->getComponent<engine::ui::RectTransform>()) rect->sync();
    engine::Transform& body = m_RootBg->transform();
    // The jump up and the relative move down cancel out: a body resting at y 0 starts at 500 and
    // ends at 0, with OutBack overshooting slightly before it settles.
    body.translate({0, kSlideHeight});
    engine::tween::localMove(&body, {0, -kSlideHeight}, kSlideSeconds)
        .setRelative()
        .setEase(engine::Ease::OutBack)
        .setTarget(m_RootBg.get());
  }
  // The default -1, or an index past the last child, turns no panel on.
  if (m_pawn && m_curShowIdx >= 0 && static_cast<size_t>(m_curShowIdx) < m_pawn->childCount())
    m_pawn->child(static_cast<size_t>(m_curShowIdx))->setActive(true);
}

void composeTeachView::keyExit() {
  GameControl* game = control();
  switch (m_curShowIdx) {
    case ControlBench_type_mechanics:
      if (game) game->showCinema(kMechanicsCinema);
      break;
    case ControlBench_type_sewing:
      if (game) game->completeTask(kSewingTask);
      break;
    case ControlBench_type_chemistry:
      if (game) game->completeTask(kChemistryTask);
      break;
    default: break;
  }
  // Checked for every bench kind, including those that fall to the default branch above.
  if (!PlayerData::isTeachComplete(teachIdx_hecheng)) {
    if (GameView* hud = world_links::hud()) hud->excuteComposTeach();
  }
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryView(this);
}

ENGINE_COMPONENT(composeTeachView)
