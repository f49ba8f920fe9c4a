#pragma once
// The options dialog (view 5, "Prefabs/view/OptionView"): an on/off switch and a volume slider
// for the music and the same for the sounds. It edits the sound settings of AudioManager
// directly; they last for the run only (every run starts with both on at full volume).
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "framework/ui/base_ui.hpp"

class OptionView : public vorn::UI::BaseUI {
 public:
  static constexpr float kKnobOnX = 30;
  static constexpr float kKnobMoveSeconds = 0.2f;

  engine::Ref<engine::GameObject> m_MusicBtn;  // the music switch's knob, with its "Text"
  engine::Ref<engine::GameObject> m_ClipBtn;   // the sound switch's knob
  engine::Ref<engine::ui::Slider> m_MusicSlider;
  engine::Ref<engine::ui::Slider> m_ClipSlider;
  // The switches' tracks take the taps.
  engine::Ref<engine::ui::Button> m_musicSwitch, m_clipSwitch, m_btnExit;

  void keyMusic();
  void keyClip();
  void changeMusicVolume(float value);
  void changeSoundVolume(float value);
  void keyExit();
  // Puts each knob on its side with its text, sliding it there when it stands elsewhere.
  void flushView();

  static void reflect(engine::Fields<OptionView>& f);

 protected:
  void start() override;
};
