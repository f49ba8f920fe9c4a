// The options dialog: the switches' knobs and texts, the music stopping and starting, the
// sound volume the next sound takes, and nothing kept between runs.
#include <gtest/gtest.h>

#include "engine/audio/mixer_backend.hpp"
#include "engine/audio/null_mixer.hpp"
#include "engine/core/preferences.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "screens/hud/options/option_view.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

// Each test starts with a recording mixer and a music source that is already playing. The audio
// settings are statics shared by the whole process, so what a test switches or slides must be
// undone in TearDown.
class OptionsTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // The mixer is installed before the music starts, so playback goes to it from the first sound.
    mixer = &engine::NullMixer::install();
    music = engine::createGameObject("Main Camera")->addComponent<engine::AudioSource>();
    AudioManager::m_defaultPlayer = music;
    AudioManager::playMusic(music, "bgm_Base");
  }
  // Later tests rely on these defaults; one of them checks the starting values outright. The
  // player pointer is cleared too, so that it does not outlast this test's source.
  void TearDown() override {
    AudioManager::m_musicEnable = AudioManager::m_soundEnable = true;
    AudioManager::m_musicVolume = AudioManager::m_soundVolume = 1.0f;
    AudioManager::m_defaultPlayer = nullptr;
    HudFixture::TearDown();
  }
  OptionView* openOptions() {
    auto* view = dynamic_cast<OptionView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_optionView, nullptr));
    EXPECT_TRUE(view);
    frames(2);
    return view;
  }
  static std::string label(const engine::Ref<engine::GameObject>& knob) {
    return std::string(knob->findChild("Text")->getComponent<engine::ui::Text>()->text());
  }

  engine::NullMixer* mixer = nullptr;
  engine::AudioSource* music = nullptr;
};

TEST_F(OptionsTest, MusicOffAtOpeningPutsItsKnobOnTheLeftAtOnce) {
  // The switch is set before the dialog opens. Just two frames pass before the check, so the knob
  // must be placed there directly, without the slide that a click gives it.
  AudioManager::m_musicEnable = false;
  OptionView* options = openOptions();
  EXPECT_EQ(options->m_MusicBtn->transform().localPosition().x, -OptionView::kKnobOnX);
  EXPECT_EQ(options->m_ClipBtn->transform().localPosition().x, OptionView::kKnobOnX);
  EXPECT_EQ(label(options->m_MusicBtn), "Off");
  EXPECT_EQ(label(options->m_ClipBtn), "On");
}

TEST_F(OptionsTest, TheMusicSwitchStopsTheMusicAndPlaysItAgain) {
  OptionView* options = openOptions();
  // Without music playing at this point, the stop below would prove nothing.
  ASSERT_TRUE(music->isPlaying());
  options->keyMusic();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(AudioManager::m_musicEnable);
  // The setting and the music change within the click itself, but the knob slides and needs this
  // time to arrive.
  step(0.3f);
  EXPECT_EQ(options->m_MusicBtn->transform().localPosition().x, -OptionView::kKnobOnX);
  options->keyMusic();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(label(options->m_MusicBtn), "On");
}

TEST_F(OptionsTest, TheSoundSliderSetsTheVolumeOfTheNextSound) {
  OptionView* options = openOptions();
  options->m_ClipSlider->setValue(0.3f);
  // Clearing after the slider has moved leaves the click sound as the sole recorded start.
  mixer->clear();
  AudioManager::playAudio("au_Click");
  ASSERT_EQ(mixer->starts().size(), 1u);
  EXPECT_FLOAT_EQ(mixer->starts().back().volume, 0.3f);
  options->m_MusicSlider->setValue(0.4f);
  // Music differs from sounds here: the slider changes the source that is already playing, with no
  // new start.
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);
}

TEST_F(OptionsTest, NothingOfTheOptionsIsKeptForTheNextRun) {
  // Every run starts with both on at full volume, and the dialog stores none of it.
  EXPECT_TRUE(AudioManager::m_musicEnable && AudioManager::m_soundEnable);
  EXPECT_EQ(AudioManager::m_musicVolume, 1.0f);
  EXPECT_EQ(AudioManager::m_soundVolume, 1.0f);
  OptionView* options = openOptions();
  options->keyMusic();
  options->keyClip();
  options->m_ClipSlider->setValue(0.2f);
  // Values are changed and the dialog closed before the look-up, so a store made on change or on
  // closing would be found.
  options->keyExit();
  frames(1);
  engine::preferences::reload();
  for (const char* key : {"m_musicEnable", "m_soundEnable", "m_musicVolume", "m_soundVolume", "music", "sound"})
    EXPECT_FALSE(engine::preferences::hasKey(key)) << key;
}

}  // namespace
}  // namespace hud_test
