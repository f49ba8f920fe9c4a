// The prologue's lessons inside the bag: putting on the first weapon (lesson 2: its cell, the
// detail panel's use button, then the close button), a companion's equipment (lesson 6, in the
// companion's form: two pointers, then done) and repairing (lesson 13: the detail panel, the
// repair panel with its tip). Each step lays the tutorial's pointer overlay over the bag.
#include <string>

#include "engine/core/scene.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/guide_overlay.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/bag/bag_view.hpp"

namespace {

using vorn::Common::GameData;

constexpr float kHintDelay = 0.3f;
constexpr float kDetailSlideSeconds = 0.4f;  // the detail panel's slide-in
constexpr float kRepairHintSeconds = 3.5f;
constexpr float kTipGrowSeconds = 0.35f;

GuideOverlay* guideOf(engine::GameObject* panel) { return panel ? panel->getComponent<GuideOverlay>() : nullptr; }

void show(engine::GameObject* node, bool visible) {
  if (node) node->setActive(visible);
}

}  // namespace

// The overlay of the running step, made when there is none yet.
GuideOverlay* BagView::teachPointer() {
  if (GuideOverlay* guide = mTeachPanel && !mTeachPanel->isDestroyQueued() ? guideOf(mTeachPanel.get()) : nullptr)
    return guide;
  GuideOverlay* guide = GuideOverlay::openUnder(canvasNode());
  if (guide) mTeachPanel = guide->node();
  return guide;
}

void BagView::pointAt(engine::GameObject* target, bool hastweener) {
  if (GuideOverlay* guide = target ? teachPointer() : nullptr)
    guide->setTargetObject(target, engine::ui::rectOf(canvasNode()), hastweener, false);
}

void BagView::dropTeachPointer() {
  if (mTeachPanel) engine::destroy(mTeachPanel.get());
  mTeachPanel.reset();
}

// ---- Lesson 2 ----

engine::Routine BagView::excuteTeach() {
  if (!m_teachTargetObj) co_await engine::nextFrame();
  // A bag without a weapon has nothing to point at: the lesson stays open for the next bag.
  if (!m_teachTargetObj) co_return;
  pointAt(m_teachTargetObj.get(), false);
  GuideOverlay* guide = mTeachPanel ? guideOf(mTeachPanel.get()) : nullptr;
  if (!guide || PlayerData::isTeachComplete(teachIdx_equipWp)) co_return;
  show(guide->textPanel(), false);
  guide->setMaskColor(engine::Color{0, 0, 0, 0});
}

void BagView::teachPointAtUse() {
  // The panel's use button; a weapon is put on with its equip button, which stands in its place.
  engine::GameObject* use = m_detailPanel ? m_detailPanel->find("bg/btn_use") : nullptr;
  if (!use || !use->activeSelf()) use = m_detailPanel ? m_detailPanel->find("bg/btn_equip") : nullptr;
  if (!use) return;
  pointAt(use, true);
  GuideOverlay* guide = guideOf(mTeachPanel.get());
  if (!guide) return;
  guide->setDescrib(vorn::Global::chinese() ? "点击使用物品" : "Click on Usage items.", kHintDelay, false);
  guide->setTextPanelPos({0, 115});
  show(guide->textPanel(), true);
  // The hole stays where it was while the panel slides in; it is fitted to the button after.
  bindMethod("updateTeachClip", [this] {
    if (GuideOverlay* pointer = mTeachPanel ? guideOf(mTeachPanel.get()) : nullptr) pointer->updateClip();
  });
  invoke("updateTeachClip", kDetailSlideSeconds);
}

void BagView::teachPointAtExit() {
  PlayerData::completeTeach(teachIdx_equipWp);
  pointAt(canvasNode() ? canvasNode()->find("Panel/bg/btn_exit") : nullptr, false);
  // The use button's hint would now tell of a button the pointer has left.
  if (GuideOverlay* guide = mTeachPanel ? guideOf(mTeachPanel.get()) : nullptr) show(guide->textPanel(), false);
}

// ---- Lesson 6, in the companion's form ----

void BagView::teammateTeach(int idx) {
  if (m_isRole) return;
  engine::GameObject* bg = canvasNode() ? canvasNode()->find("Panel/bg") : nullptr;
  engine::GameObject* first = bg ? bg->find("teammate_teach1") : nullptr;
  engine::GameObject* second = bg ? bg->find("teammate_teach2") : nullptr;
  if (!mTeachPanel) {
    show(first, true);
    pointAt(first, false);
    if (GuideOverlay* guide = mTeachPanel ? guideOf(mTeachPanel.get()) : nullptr) {
      guide->setDescrib(GameData::getMsgByKey(TextKey::key_teammate_teach), kHintDelay, false);
      guide->setTextPanelPos({100, 0});
    }
    return;
  }
  if (idx == 1) {
    show(first, false);
    show(second, true);
    pointAt(second, false);
    if (GuideOverlay* guide = guideOf(mTeachPanel.get()))
      guide->setDescrib(GameData::getMsgByKey(TextKey::key_teammate_teach1), kHintDelay, false);
    return;
  }
  dropTeachPointer();
  PlayerData::completeTeach(teachIdx_teammate);
}

// ---- Lesson 13 ----

engine::Routine BagView::excuteTeachRepair() {
  pointAt(repairObjOne.get(), false);
  if (GuideOverlay* guide = mTeachPanel ? guideOf(mTeachPanel.get()) : nullptr) show(guide->textPanel(), false);
  co_await engine::nextFrame();
}

void BagView::teachRepairTwo() {
  pointAt(repairObjTwo.get(), false);
  GuideOverlay* guide = mTeachPanel ? guideOf(mTeachPanel.get()) : nullptr;
  if (!guide) return;
  // Chinese for both Chinese languages, as the hint was written for them.
  guide->setDescrib(vorn::Global::m_curLanguage != vorn::res_Location_en
                        ? "当持有如下两种修复工具时可以在这里回复物品耐久值!"
                        : "When holding the following two repair tools, you can restore the durability value of items here!!",
                    kHintDelay, false);
  show(guide->textPanel(), true);
  invoke("compoleteRepairTeach", kRepairHintSeconds);
}

void BagView::compoleteRepairTeach() {
  dropTeachPointer();
  PlayerData::completeTeach(teachIdx_Repair);
  engine::GameObject* tip = repairTip.get();
  show(tip, true);
  engine::GameObject* card = tip && tip->childCount() > 0 ? tip->child(0) : nullptr;
  if (!card) return;
  card->transform().setLocalScale({0, 0});
  engine::tween::scale(&card->transform(), 1, kTipGrowSeconds).setEase(engine::Ease::OutBack);
}

void BagView::hideRepairTip() { show(repairTip.get(), false); }
