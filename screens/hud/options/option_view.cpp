/*
 * Shows AudioManager's sound settings as two switches and two sliders and writes the player's
 * changes straight back. start fills in the controls and adds the listeners. After that a switch
 * tap flips a flag and calls flushView, which redraws both knobs from the flags, while a slider
 * move stores its value. The dialog's own fields hold no copy of a setting, so AudioManager's
 * statics are what a handler must change before it redraws.
 */
#include "screens/hud/options/option_view.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "screens/hud/hud_nodes.hpp"

namespace {

// Text and picture change at once; only the position is animated. On a quick second tap the knob
// first jumps to the end of the running move, say 30, and then slides from there to -30.
void flushSwitch(engine::GameObject* knob, bool on) {
  if (!knob) return;
  engine::Transform& t = knob->transform();
  // The knob's place as the layout set it, before the first layout pass has run.
  if (auto* rect = knob->getComponent<engine::ui::RectTransform>()) rect->sync();
  // A move still running is finished first, so the knob never stops half way.
  engine::tween::kill(&t, true);
  if (engine::GameObject* label = knob->findChild("Text"))
    if (auto* text = label->getComponent<engine::ui::Text>())
      text->setText(vorn::Common::GameData::getMsgByKey(on ? TextKey::key_open : TextKey::key_close));
  if (auto* look = knob->getComponent<engine::ui::Image>()) look->setSprite(on ? "ui/dialog/switch_on" : "ui/dialog/switch_off");
  const float x = on ? OptionView::kKnobOnX : -OptionView::kKnobOnX;
  // A knob already on its side starts no move. flushView passes both knobs, so the one that was
  // not tapped normally ends here.
  if (t.localPosition().x == x) return;
  // The dialog works while the game is paused too.
  engine::tween::localMove(&t, {x, t.localPosition().y}, OptionView::kKnobMoveSeconds).setTimeScaleIndependent();
}

}  // namespace

void OptionView::reflect(engine::Fields<OptionView>& f) {
  f.inherit<BaseUI>()
      .add("m_MusicBtn", &OptionView::m_MusicBtn)
      .add("m_ClipBtn", &OptionView::m_ClipBtn)
      .add("m_MusicSlider", &OptionView::m_MusicSlider)
      .add("m_ClipSlider", &OptionView::m_ClipSlider)
      .add("m_musicSwitch", &OptionView::m_musicSwitch)
      .add("m_clipSwitch", &OptionView::m_clipSwitch)
      .add("m_btnExit", &OptionView::m_btnExit);
}

void OptionView::start() {
  BaseUI::start();
  flushView();
  // The second call finishes the slides the first one began, so the dialog opens with its knobs in
  // place instead of moving.
  flushView();
  if (m_MusicSlider) {
    // Set without notifying, so that filling in the stored volume does not run changeMusicVolume.
    m_MusicSlider->setValueWithoutNotify(AudioManager::m_musicVolume);
    m_MusicSlider->onValueChanged.addListener([this](float v) { changeMusicVolume(v); });
  }
  if (m_ClipSlider) {
    m_ClipSlider->setValueWithoutNotify(AudioManager::m_soundVolume);
    m_ClipSlider->onValueChanged.addListener([this](float v) { changeSoundVolume(v); });
  }
  if (m_musicSwitch) m_musicSwitch->onClick.addListener([this] { keyMusic(); });
  if (m_clipSwitch) m_clipSwitch->onClick.addListener([this] { keyClip(); });
  if (m_btnExit) {
    m_btnExit->onClick.addListener([this] { keyExit(); });
    if (auto* label = hud_nodes::part<engine::ui::Text>(m_btnExit->gameObject(), "Text"))
      label->setText(vorn::Common::GameData::getMsgBykeyStr("key_dialog_close"));
  }
}

void OptionView::flushView() {
  flushSwitch(m_ClipBtn.get(), AudioManager::m_soundEnable);
  flushSwitch(m_MusicBtn.get(), AudioManager::m_musicEnable);
}

void OptionView::keyMusic() {
  AudioManager::playAudio("au_Click");
  AudioManager::m_musicEnable = !AudioManager::m_musicEnable;
  // Called after the flip, so m_musicEnable already holds the new choice here.
  AudioManager::closeBG();
  flushView();
}

void OptionView::keyClip() {
  // Played before the switch: switching the sounds on is silent.
  AudioManager::playAudio("au_Click");
  AudioManager::m_soundEnable = !AudioManager::m_soundEnable;
  flushView();
}

void OptionView::changeMusicVolume(float value) {
  AudioManager::m_musicVolume = value;
  AudioManager::changeBGVal();
}

void OptionView::changeSoundVolume(float value) { AudioManager::m_soundVolume = value; }

void OptionView::keyExit() {
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_optionView, false);
}

ENGINE_COMPONENT(OptionView)
