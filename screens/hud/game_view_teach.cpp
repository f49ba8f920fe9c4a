// The HUD's lessons: the pointer overlay it holds while a lesson points at one of its controls,
// each lesson step (its target, hint and where the hint stands, and what the step shows, hides
// or stops), the move lesson's hand loop, the three taps of the HP lesson, the attack lesson's
// dialog, the timed hint pictures and the lesson target line at the top of the screen.
#include <string>

#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "framework/ui/guide_overlay.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_language.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "story/tutorial/teach_npc.hpp"

namespace {

using hud_nodes::show;
using vorn::Common::GameData;

constexpr const char* kTeachArrow = "Prefabs/teachArrow";
constexpr float kHintDelay = 0.3f;
constexpr engine::Vec2 kOffScreen{9999, 9999};
constexpr float kHandLoopStart = 1;     // the hand starts stroking once the arrow has reached the stick
constexpr float kHandStroke = 60;       // how far it strokes to the left
constexpr float kHandStrokeSeconds = 1;
constexpr float kHandPause = 0.5f;      // between two strokes
constexpr float kHpLessonDelay = 2.75f;
constexpr float kDurabilitySeconds = 4;
constexpr float kRunHintDelay = 1.5f;
constexpr float kEatHintDelay = 1;
constexpr float kHintPictureSeconds = 2;
constexpr float kChangeWeaponHintSeconds = 3;

engine::GameObject* nodeOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

GuideOverlay* guideOf(engine::GameObject* panel) { return panel ? panel->getComponent<GuideOverlay>() : nullptr; }

// A bound method called once after `delay` (scaled time), by name, so that it can be cancelled.
void callLater(engine::Component& owner, const char* name, float delay, std::function<void()> method) {
  owner.bindMethod(name, std::move(method));
  owner.invoke(name, delay);
}

void sendTeachStep(const char* step) {
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->teachData(step);
}

void sendEvent(const char* name) {
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->onEvent(name, "param,1");
}

void showArrowAndHint(GuideOverlay* guide, bool arrow, bool hint) {
  if (!guide) return;
  show(guide->arrow(), arrow);
  show(guide->textPanel(), hint);
}

}  // namespace

// ---- The overlay itself ----

engine::ui::RectTransform* GameView::openTeachPanel(engine::GameObject* target, const std::string& text,
                                                    engine::Vec2 textPos, bool hastweener, bool isShow) {
  engine::GameObject* canvas = m_Canvas ? m_Canvas->gameObject() : nullptr;
  if (!canvas || !target) return nullptr;
  // One overlay at a time: a lesson step that replaces it takes the old one away.
  removeTeachPanel();
  GuideOverlay* guide = GuideOverlay::openUnder(canvas);
  if (!guide) return nullptr;
  mTeachPanel = engine::ui::rectOf(guide->node());
  guide->setTargetObject(target, canvasRect(), hastweener, isShow);
  guide->setDescrib(text, kHintDelay, false);
  guide->setTextPanelPos(textPos);
  return mTeachPanel.get();
}

GuideOverlay* GameView::teachGuide() const { return hasTeachPanelNow() ? guideOf(mTeachPanel->gameObject()) : nullptr; }

bool GameView::hasTeachPanelNow() const { return mTeachPanel && !mTeachPanel->gameObject()->isDestroyQueued(); }

bool GameView::hasTeachPanel() { return hasTeachPanelNow(); }

void GameView::removeTeachPanel() {
  if (hasTeachPanel()) engine::destroy(mTeachPanel->gameObject());
}

void GameView::RemoveTeachPanel() { removeTeachPanel(); }

void GameView::updateTeachMask() {
  if (GuideOverlay* guide = teachGuide()) guide->updateClip();
}

void GameView::showTeachTarget(const std::string& msg) {
  engine::GameObject* line = canvasNode("teach_text");
  show(line, true);
  if (auto* text = hud_nodes::part<engine::ui::Text>(line, "Text_msg")) text->setText(msg);
}

void GameView::closeTeachTargetPanel() { show(canvasNode("teach_text"), false); }

// ---- The move lesson ----

void GameView::showMoveTeach() {
  if (PlayerData::isTeachComplete(teachIdx_move)) return;
  // Only the stick is left on the screen.
  show(BaseUI::Find(gameObject(), "task_panel", true), false);
  show(nodeOf(m_atkStick.get()), false);
  show(m_btnBag.get(), false);
  show(m_quickUseBtn.get(), false);
  show(canvasNode("headicon_bg"), false);
  show(canvasNode("Image_wpbg"), false);
  show(nodeOf(m_WalkStateBtn.get()), false);
  show(canvasNode("optionBg"), false);
  show(m_headicon.get(), false);
  if (!openTeachPanel(canvasNode("stick_move"), hud_language::pick("Sliding rocker moving", "滑动摇杆进行移动"), {-104, 0}))
    return;
  if (GuideOverlay* guide = teachGuide()) guide->setArrowAnimation("animation3");
  // The hand strokes only this overlay: a pointer that replaces it keeps its own arrow.
  m_handLoopPanel = mTeachPanel->gameObject();
  callLater(*this, "moveTeachHandMove", kHandLoopStart, [this] { moveTeachHandMove(); });
}

engine::Transform* GameView::handLoopArrow() const {
  engine::GameObject* panel = m_handLoopPanel.get();
  if (!panel || panel->isDestroyQueued()) return nullptr;
  GuideOverlay* guide = guideOf(panel);
  engine::GameObject* arrow = guide ? guide->arrow() : nullptr;
  return arrow ? &arrow->transform() : nullptr;
}

void GameView::moveTeachHandMove() {
  engine::Transform* arrow = handLoopArrow();
  if (!arrow) return;
  m_handTween.kill();
  m_handTween = engine::tween::localMove(arrow, {-kHandStroke, 0}, kHandStrokeSeconds).setRelative().onComplete([this] {
    handmoveloop();
  });
}

void GameView::handmoveloop() {
  engine::Transform* arrow = handLoopArrow();
  if (!arrow) return;
  arrow->setLocalPosition(arrow->localPosition() + engine::Vec2{kHandStroke, 0});
  m_handTween.kill();
  m_handTween = engine::tween::localMove(arrow, {-kHandStroke, 0}, kHandStrokeSeconds)
                    .setRelative()
                    .setDelay(kHandPause)
                    .onComplete([this] { handmoveloop(); });
}

// ---- Pointers on the HUD's controls ----

void GameView::teachChangeWeapon() {
  show(m_btnBag.get(), true);
  if (auto* bagImage = hud_nodes::part<engine::ui::Image>(m_btnBag.get())) bagImage->setRaycastTarget(false);
  show(canvasNode("Image_wpbg"), true);
  show(canvasNode("Image_wpbg/btnWp0/bulletbtn"), false);
  if (!openTeachPanel(canvasNode("Image_wpbg/btnWp0"), hud_language::pickSimplified("tap to change weapon", "点击切换武器"),
                      {0, -80}))
    return;
  if (GuideOverlay* guide = teachGuide()) guide->setMaskColor(engine::Color{0, 0, 0, 0});
}

void GameView::showEatTeach() {
  if (PlayerData::isTeachComplete(teachIdx_eat)) return;
  show(m_quickUseBtn.get(), true);
  openTeachPanel(m_quickUseBtn.get(), hud_language::pickSimplified("tap to eat food", "点击此处可以快速食用食物"), {-100, -90});
  showArrowAndHint(teachGuide(), true, true);
}

void GameView::excuteComposTeach() {
  openTeachPanel(canvasNode("btn_control"), "", {0, 0});
  showArrowAndHint(teachGuide(), true, false);
}

void GameView::teammateTeach() {
  openTeachPanel(m_btnTeamMate.get(), "", {0, 0});
  showArrowAndHint(teachGuide(), true, false);
}

void GameView::teachOpenBag() {
  show(m_btnBag.get(), true);
  openTeachPanel(canvasNode("btn_bag"), hud_language::pick("Tap to open your bag", "点击打开背包物品"), {0, -100});
}

void GameView::showNaiJiuDuTeach() {
  if (hasTeachPanel()) return;
  if (!openTeachPanel(canvasNode("Image_wpbg/btnWp0"), GameData::getMsgBykeyStr("key_teach_naijiudu"), {0, -90})) return;
  show(teachGuide()->arrow(), false);
  callLater(*this, "cmptTeachNaijiudu", kDurabilitySeconds, [this] { cmptTeachNaijiudu(); });
}

void GameView::cmptTeachNaijiudu() {
  PlayerData::completeTeach(teachIdx_wuqinaijiudu);
  removeTeachPanel();
}

void GameView::showTeachMap() {
  if (PlayerData::isTeachComplete(teachIdx_minmap) || hasTeachPanel()) return;
  show(canvasNode("optionBg"), true);
  openTeachPanel(nodeOf(m_minMapBtn.get()), GameData::getMsgBykeyStr("key_teach_minmap"), {0, 0});
  showArrowAndHint(teachGuide(), true, true);
}

// ---- The change-map lesson ----

void GameView::showChangemapTeach() {
  if (hasTeachPanel()) return;
  if (m_moveStick) m_moveStick->setEnabled(false);
  show(m_quickUseBtn.get(), true);
  openTeachPanel(nodeOf(m_changeMapBtn.get()), hud_language::pickSimplified("tap to leave", "点击此处离开场景"), {50, -90});
  showArrowAndHint(teachGuide(), true, true);
}

void GameView::showChangemapTeachTwo() {
  if (hasTeachPanel()) return;
  show(m_quickUseBtn.get(), true);
  if (m_moveStick) m_moveStick->setEnabled(true);
  if (!openTeachPanel(m_teach_changeMap.get(), "", kOffScreen)) return;
  show(teachGuide()->arrow(), true);
}

void GameView::changeMapTeachEnd() {
  // An entrance without the switch travels at once, while the pointer's second step still waits:
  // that journey ends the lesson too, instead of leaving the second pointer over the next map.
  const bool secondStepWaits = isInvoking("showChangemapTeachTwo");
  if (!vorn::Global::m_isInTeach || PlayerData::isTeachComplete(teachIdx_changemap) || (!hasTeachPanel() && !secondStepWaits))
    return;
  cancelInvoke("showChangemapTeachTwo");
  PlayerData::completeTeach(teachIdx_changemap);
  removeTeachPanel();
  mTeachPanel.reset();
}

// ---- The HP, power and stamina lesson: three taps on the overlay ----

void GameView::showStateTech() {
  callLater(*this, "showHPPowerTeach", kHpLessonDelay, [this] { showHPPowerTeach(); });
}

void GameView::showHPPowerTeach() {
  if (hasTeachPanel()) return;
  engine::GameObject* head = m_headicon.get();
  show(canvasNode("headicon_bg"), true);
  show(head, true);
  if (auto* bagImage = hud_nodes::part<engine::ui::Image>(m_btnBag.get())) bagImage->setRaycastTarget(true);
  pointHpLesson("hp_bg", "key_teach_hp1", [this] { disHPPowerTeach1(); });
}

void GameView::disHPPowerTeach1() { pointHpLesson("power_bg", "key_teach_hp2", [this] { disHPPowerTeach2(); }); }

void GameView::disHPPowerTeach2() { pointHpLesson("nai_bg", "key_teach_hp3", [this] { disHPPowerTeach3(); }); }

void GameView::disHPPowerTeach3() {
  show(nodeOf(m_WalkStateBtn.get()), true);
  removeTeachPanel();
  // The bag comes next while the weapon is still to be equipped: its button is pointed at.
  if (!PlayerData::isTeachComplete(teachIdx_equipWp)) teachOpenBag();
}

void GameView::pointHpLesson(const char* part, const char* textKey, Action next) {
  engine::GameObject* target = hud_nodes::child(m_headicon.get(), part);
  const std::string text = GameData::getMsgBykeyStr(textKey);
  GuideOverlay* guide = teachGuide();
  if (!guide) {
    if (!openTeachPanel(target, text, {0, 190}, false, true)) return;
    guide = teachGuide();
  } else {
    guide->setTargetObject(target, canvasRect(), false, true);
  }
  guide->setDescrib(text, 0, true);
  guide->setTextPanelPos({0, 190});
  show(guide->arrow(), false);
  // The overlay's own button (the mask over the whole screen) takes the tap, wherever it lands:
  // on the pointed bar too, which has no button of its own.
  guide->catchEveryTouch(true);
  if (auto* button = mTeachPanel->gameObject()->getComponent<engine::ui::Button>()) {
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(next));
  }
}

// ---- The attack lesson ----

void GameView::showAtkTeach() {
  show(nodeOf(m_atkStick.get()), true);
  vorn::UI::BaseUI* dialog = vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialog_atkteack, nullptr);
  if (engine::GameObject* close = dialog ? BaseUI::Find(dialog->gameObject(), "Button", true) : nullptr)
    if (auto* button = close->getComponent<engine::ui::Button>())
      button->onClick.addListener([] {
        vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialog_atkteack);
        if (teachNPC* guide = teachNPC::s_Instance()) guide->showAtkTips();
        sendEvent("guid_close_attact");
      });
  show(canvasNode("headicon_bg"), true);
  show(m_headicon.get(), true);
  if (auto* bagImage = hud_nodes::part<engine::ui::Image>(m_btnBag.get())) bagImage->setRaycastTarget(true);
  // The hint goes when the lesson ends with the first press; done already, it would stay for good.
  show(hud_nodes::child(nodeOf(m_atkStick.get()), "guid"), !PlayerData::isTeachComplete(teachIdx_atk));
  sendEvent("new_guid4_gongjijiaoxue");
}

void GameView::AtkTeachEnd() {
  show(hud_nodes::child(nodeOf(m_atkStick.get()), "guid"), false);
  if (!hasTeachPanel()) return;
  removeTeachPanel();
  show(nodeOf(m_WalkStateBtn.get()), true);
}

// ---- Hint pictures ----

void GameView::showTechRunImg() {
  callLater(*this, "showTechRunImageOne", kRunHintDelay, [this] { showTechRunImageOne(); });
}

void GameView::showTechRunImageOne() {
  show(m_teachRunImg.get(), true);
  callLater(*this, "hideTechImg", kHintPictureSeconds, [this] { hideTechImg(); });
}

void GameView::hideTechImg() { show(m_teachRunImg.get(), false); }

void GameView::showTechEatImg() {
  callLater(*this, "delayEatImg", kEatHintDelay, [this] { delayEatImg(); });
}

void GameView::delayEatImg() {
  show(m_teachEatImg.get(), true);
  callLater(*this, "hideTeachEatImg", kHintPictureSeconds, [this] { hideTeachEatImg(); });
}

void GameView::hideTeachEatImg() { show(m_teachEatImg.get(), false); }

void GameView::showChangeWepon() {
  show(m_changeWeaponTechImage.get(), true);
  sendTeachStep("8_jianshiti");
  callLater(*this, "HideChangeWeapon", kChangeWeaponHintSeconds, [this] { HideChangeWeapon(); });
}

void GameView::HideChangeWeapon() { show(m_changeWeaponTechImage.get(), false); }

void GameView::addChangeWeaponTip() {
  engine::GameObject* slot = canvasNode("Image_wpbg/btnWp0");
  if (!slot) return;
  engine::GameObject* tip = engine::instantiate(kTeachArrow, slot);
  if (!tip) return;
  tip->setName("teach_tips");
  tip->transform().setLocalPosition({0, 0});
}
