// The crafting lesson, run the first time a crafting dialog opens: the pointer overlay points in
// turn at the lesson images over the recipe grid, the ingredients, the make button and the
// production panel; tapping each goes on to the next, and after the last the lesson is done.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "story/tutorial/guid_view.hpp"

using vorn::Common::GameData;

namespace {

constexpr int kLessonImages = 4;
constexpr engine::Vec2 kFirstHintAt{227, 0}, kLaterHintAt{-130, 0};
constexpr float kHintDelay = 0.3f;
constexpr float kSlideSettled = 0.55f;  // the dialog has slid into its place

std::string lessonImage(int idx) { return "Panel/teach_Image" + std::to_string(idx); }

}  // namespace

void ComposView::startLesson() {
  engine::GameObject* canvas = canvasNode();
  for (int i = 1; i <= kLessonImages; ++i) {
    engine::GameObject* image = canvas->find(lessonImage(i));
    auto* button = image ? image->getComponent<engine::ui::Button>() : nullptr;
    if (!button) continue;
    button->onClick.removeAllListeners();
    button->onClick.addListener([this, i] { keyNextTeach(i); });
  }
  engine::GameObject* panel = engine::instantiate("Prefabs/teachPanel", canvas);
  if (!panel) return engine::log::error("ComposView: the pointer overlay \"Prefabs/teachPanel\" is missing");
  panel->transform().setLocalPosition({0, 0});
  panel->transform().setLocalScale({1, 1});
  mTeachPanel = panel;
  pointLessonAt(canvas->find(lessonImage(1)), 0, kFirstHintAt);
  // The dialog is still sliding in: the hole follows it once it stands.
  bindMethod("updateTeachClip", [this] {
    if (auto* guide = mTeachPanel ? mTeachPanel->getComponent<GuidView>() : nullptr) guide->updateClip();
  });
  invoke("updateTeachClip", kSlideSettled);
}

void ComposView::keyNextTeach(int idx) {
  engine::GameObject* canvas = canvasNode();
  if (engine::GameObject* done = canvas->find(lessonImage(idx))) done->setActive(false);
  engine::GameObject* next = canvas->find(lessonImage(idx + 1));
  if (next && mTeachPanel) return pointLessonAt(next, idx, kLaterHintAt);
  if (mTeachPanel) engine::destroy(mTeachPanel.get());
  mTeachPanel = nullptr;
  PlayerData::completeTeach(teachIdx_hecheng);
}

void ComposView::pointLessonAt(engine::GameObject* target, int hintOffset, engine::Vec2 textAt) {
  auto* guide = mTeachPanel ? mTeachPanel->getComponent<GuidView>() : nullptr;
  if (!guide || !target) return engine::log::error("ComposView: the crafting lesson has nothing to point at");
  target->setActive(true);
  guide->setTargetObject(target, canvasNode()->getComponent<engine::ui::RectTransform>(), false, false);
  guide->setTextPanelPos(textAt);
  const auto hint = static_cast<TextKey::TextKey_Idx>(TextKey::key_teach_compos1 + hintOffset);
  guide->setDescrib(GameData::getMsgByKey(hint), kHintDelay, false);
}
