/*
 * Lets the player trade power for health by resting, and applies the trade in one go. start stops
 * the clock, wires the controls and calls initData, which works out the hours on offer from the
 * current power. Slider and buttons both end in onvalueChange, which rewrites the figures and
 * keeps the choice in m_curSeletTime. sleep reads that field, changes the player and the clock,
 * saves, closes the dialog and hands over to a black message. onDestroy lets the clock run again.
 */
#include "screens/hud/rest/sleeping_view.hpp"

#include <algorithm>
#include <string>

#include "engine/core/component_registry.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/hud_language.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "world/control/game_control.hpp"

using vorn::UI::UIManager;

namespace {

constexpr float kRestPowerNeeded = 70;
// A rest never takes the player below this: 100 power allows 4 hours and leaves 60, while 79
// allows 1 hour and leaves 69.
constexpr int kPowerKeptBack = 60;
constexpr float kSlideDistance = 500;
constexpr float kSlideSeconds = 0.5f;
// The text is complete after 2 seconds, stays for 1 more, and then fades together with the panel
// until 3.5 seconds.
constexpr float kTypeSeconds = 2, kFadeDelay = 3, kFadeSeconds = 0.5f;

std::string number(float v) { return vorn::Common::culture::formatFloat(v); }

void setText(engine::ui::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

void onClick(engine::ui::Button* button, std::function<void()> action) {
  if (button) button->onClick.addListener(std::move(action));
}

// Null when there is no clock instance; callers then skip pausing and resuming.
TimeUnit* gameClock() { return TimeUnit::s_InstanceExists() ? TimeUnit::s_Instance() : nullptr; }

}  // namespace

void sleepingView::reflect(engine::Fields<sleepingView>& f) {
  f.inherit<BaseUI>()
      .add("m_root", &sleepingView::m_root)
      .add("m_slider", &sleepingView::m_slider)
      .add("m_minTime", &sleepingView::m_minTime)
      .add("m_maxTime", &sleepingView::m_maxTime)
      .add("m_seleTime", &sleepingView::m_seleTime)
      .add("m_endTime", &sleepingView::m_endTime)
      .add("m_costPower", &sleepingView::m_costPower)
      .add("m_getHp", &sleepingView::m_getHp)
      .add("m_btnAdd", &sleepingView::m_btnAdd)
      .add("m_btnReduce", &sleepingView::m_btnReduce)
      .add("m_btnSleep", &sleepingView::m_btnSleep)
      .add("m_btnExit", &sleepingView::m_btnExit)
      .add("m_addNum", &sleepingView::m_addNum)
      .add("m_reduceNum", &sleepingView::m_reduceNum);
}

void sleepingView::start() {
  BaseUI::start();
  if (TimeUnit* c = gameClock()) c->PauseGameTime();
  if (m_root) {
    if (auto* rect = m_root->getComponent<engine::ui::RectTransform>()) rect->sync();
    // Moves the body off its layout place, which sync has to settle first. initViewFinish moves it
    // back by the same distance, so the two must stay equal and opposite.
    m_root->transform().translate({0, kSlideDistance});
  }
  if (m_slider) m_slider->onValueChanged.addListener([this](float) { onvalueChange(); });
  onClick(m_btnAdd.get(), [this] { addtime(m_addNum); });
  onClick(m_btnReduce.get(), [this] { addtime(m_reduceNum); });
  onClick(m_btnSleep.get(), [this] { sleep(); });
  onClick(m_btnExit.get(), [this] { keyExit(); });
  if (auto* close = hud_nodes::part<engine::ui::Text>(gameObject(), "Panel/CloseButton/Text"))
    close->setText(vorn::Common::GameData::getMsgBykeyStr("key_dialog_close"));
  initData();
}

// Waits a frame, then slides the body by a relative distance, so it ends where the layout put it
// without that place being stored.
engine::Routine sleepingView::initViewFinish() {
  co_await engine::nextFrame();
  if (m_root)
    engine::tween::localMove(&m_root->transform(), {0, -kSlideDistance}, kSlideSeconds)
        .setRelative()
        .setEase(engine::Ease::OutBack)
        .setTarget(m_root.get());
}

void sleepingView::onDestroy() {
  // Pairs with the pause in start, and sits here so that the clock resumes however the dialog is
  // closed.
  if (TimeUnit* c = gameClock()) c->resumeGameTime();
  BaseUI::onDestroy();
}

void sleepingView::initData() {
  // Below the power a rest needs there is nothing to choose; the HUD does not open it then.
  const bool canRest = PlayerData::m_curPower >= kRestPowerNeeded;
  minTime = canRest ? 1 : 0;
  // The fraction of the power is dropped first, then the division rounds down: 75.9 becomes 75, 15
  // are free to spend, and that gives 1 hour. From 70 power up the result is at least 1, so
  // maxTime does not fall below minTime.
  maxTime = canRest ? (static_cast<int>(PlayerData::m_curPower) - kPowerKeptBack) / 10 : 0;
  const std::string unit = hud_language::pick(" Hours", "小时");
  setText(m_minTime.get(), std::to_string(minTime) + unit);
  setText(m_maxTime.get(), std::to_string(maxTime) + unit);
  if (m_slider) {
    // One hour is a choice between resting and not: the slider then runs freely from 0 to 1.
    const bool oneHour = maxTime == 1;
    m_slider->setWholeNumbers(!oneHour);
    m_slider->setMinValue(oneHour ? 0 : static_cast<float>(minTime));
    m_slider->setMaxValue(static_cast<float>(maxTime));
  }
  // The longest rest is offered first.
  m_curSeletTime = maxTime;
  if (m_slider) m_slider->setValueWithoutNotify(static_cast<float>(m_curSeletTime));
  // The slider was set without notifying, so the texts have to be refreshed by hand.
  onvalueChange();
}

// Takes the value from the slider, or from m_curSeletTime when there is none. With the free 0 to 1
// slider the cost and health texts can show parts of an hour: 0.5 reads as 5 power and 4 HP.
void sleepingView::onvalueChange() {
  const float v = m_slider ? m_slider->value() : static_cast<float>(m_curSeletTime);
  setText(m_seleTime.get(), number(v));
  setText(m_endTime.get(), TimeUnit::getClockForPlayer(static_cast<int>(v)));
  setText(m_costPower.get(), number(v * kPowerPerHour));
  setText(m_getHp.get(), number(v * kHpPerHour));
  // Cut down to whole hours, so on the free slider anything short of 1 counts as 0 and sleep only
  // closes the dialog.
  m_curSeletTime = static_cast<int>(v);
}

void sleepingView::addtime(int num) {
  // Kept within minTime and maxTime, so a step past either end changes nothing. When one hour is
  // the longest rest both limits are 1, and either button sets the slider to 1.
  m_curSeletTime = std::min(maxTime, std::max(minTime, m_curSeletTime + num));
  if (m_slider) m_slider->setValueWithoutNotify(static_cast<float>(m_curSeletTime));
  onvalueChange();
}

void sleepingView::sleep() {
  const int h = m_curSeletTime;
  // No hours chosen: the dialog closes with no trade, no save and no message.
  if (h == 0) return keyExit();
  PlayerData::m_lastSleepNum = h;
  PlayerData::addCurHp(kHpPerHour * h);
  PlayerData::addCurPower(-kPowerPerHour * h);
  TimeUnit::addTime(kSecondsPerHour * h);
  // Read after addTime, so it marks the end of the rest and not its start.
  PlayerData::m_lastSleepTime = TimeUnit::GameTime.AllTime;
  PlayerData::m_isHealth = true;
  PlayerData::m_isPiLao = false;
  // The save holds the rest as applied, before the clock runs on again; the toast at the end
  // of the black message tells the player how it went.
  const bool saved = PlayerData::saveToFile();
  keyExit();
  showRestingMessage(saved);
}

void sleepingView::keyExit() {
  AudioManager::playAudio("au_Click");
  UIManager::DestoryTopWithType(vorn::UI::ui_view_dialog_sleepView, false);
}

// Static, because the dialog has already been told to close: it works from its argument and the
// view it loads.
void sleepingView::showRestingMessage(bool saved) {
  vorn::UI::BaseUI* message = UIManager::LoadDialg(vorn::UI::ui_view_dialog_blacktips, nullptr);
  engine::GameObject* root = message ? message->gameObject() : nullptr;
  engine::GameObject* textNode = root ? BaseUI::Find(root, "Text", true) : nullptr;
  engine::GameObject* panelNode = root ? BaseUI::Find(root, "Panel", true) : nullptr;
  auto* text = textNode ? textNode->getComponent<engine::ui::Text>() : nullptr;
  auto* panel = panelNode ? panelNode->getComponent<engine::ui::Image>() : nullptr;
  // Captures the flag by value, since it runs long after sleep has returned.
  auto finish = [saved] {
    if (GameControl::s_InstanceExists()) {
      GameControl* control = GameControl::s_Instance();
      saved ? control->showSaveFail() : control->showSaveFailed();
    }
    UIManager::DestoryCurActived();
  };
  // With no text or panel there is no fade to wait for, so the result is reported at once.
  if (!text || !panel) return finish();
  text->setText("");
  const bool simplified = vorn::Global::m_curLanguage == vorn::res_Location_ch;
  engine::tween::typeText(text, simplified ? "正在休息..." : "Resting...", kTypeSeconds);
  engine::tween::fade(text, 0, kFadeSeconds).setDelay(kFadeDelay);
  engine::tween::fade(panel, 0, kFadeSeconds).setDelay(kFadeDelay).onComplete(finish);
}

ENGINE_COMPONENT(sleepingView)
