// The dialogue view's lesson on the reputation totals: the first time a choice with reputation
// meaning is shown, the pointer overlay points at the totals, then at the choices, and the
// lesson is done.
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "story/cinema/cinema_view.hpp"
#include "story/tutorial/guid_view.hpp"

namespace {

constexpr float kStepSeconds = 2.5f;
constexpr float kTextDelay = 0.3f;
constexpr engine::Vec2 kTextPanel{122, 115};

bool chinese() { return vorn::Global::m_curLanguage == 1 || vorn::Global::m_curLanguage == 2; }

}  // namespace

// First of three timed steps: this one points at the first target, updateTeachClip follows after
// 2.5 seconds and extiTeach after another 2.5. An overlay that is already up ends the call, so a
// second choice in that time does not restart the lesson.
void CinemaView::teachCollect() {
  if (mTeachPanel) return;
  engine::GameObject* canvasNode = gameObject()->findChild("Canvas");
  // Without a child named "Canvas" the overlay hangs on the view's own object.
  engine::GameObject* overlay = engine::instantiate("Prefabs/teachPanel", canvasNode ? canvasNode : gameObject());
  if (!overlay) return;
  overlay->transform().setLocalPosition({0, 0});
  overlay->transform().setLocalScale({1, 1});
  mTeachPanel = overlay;
  // The timed calls below go by name, so both names are bound before the first invoke.
  bindMethod("updateTeachClip", [this] { updateTeachClip(); });
  bindMethod("extiTeach", [this] { extiTeach(); });
  if (auto* guide = overlay->getComponent<GuidView>()) {
    guide->setTargetObject(m_teachTarA.get(), m_canvas ? m_canvas->gameObject()->getComponent<engine::ui::RectTransform>() : nullptr,
                           false, false);
    guide->setDescrib(chinese() ? "当角色头上出现此标识时触发声望系统，你可以在这里看到你的声望值"
                                : "When this sign appears above the character's head to triggger the reputation system, "
                                  "you can see your reputation here.",
                      kTextDelay, false);
    guide->setTextPanelPos(kTextPanel);
  }
  invoke("updateTeachClip", kStepSeconds);
}

void CinemaView::updateTeachClip() {
  if (mTeachPanel)
    if (auto* guide = mTeachPanel->getComponent<GuidView>()) {
      guide->setTargetObject(m_teachTarB.get(),
                             m_canvas ? m_canvas->gameObject()->getComponent<engine::ui::RectTransform>() : nullptr, false,
                             false);
      guide->setDescrib(chinese() ? "不同的选项会关乎声望的改变，请妥善选择"
                                  : "Diferent choices will affect the change of reputation.Please choose carefully.",
                        kTextDelay, false);
    }
  // Scheduled even when the overlay has gone, so the lesson is still recorded as done.
  invoke("extiTeach", kStepSeconds);
}

void CinemaView::extiTeach() {
  // Recorded at the last step and not when the overlay opens, so showChoice keeps seeing the
  // lesson as open until it has run through.
  PlayerData::completeTeach(teachIdx_goodOrBad);
  if (mTeachPanel) engine::destroy(mTeachPanel.get());
  mTeachPanel.reset();
}
