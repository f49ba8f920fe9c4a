/*
 * Drives the static audio service against a recording mixer, so the checks are on which clips were
 * started, at what volume and whether looped. The fixture installs the mixer, resets the service's
 * switches, volumes and clip cache, and makes one audio source the default player. Tests then call
 * the service, often flipping a switch in between, and compare the mixer's events with what they
 * expect. Service state is static, so anything a test sets beyond what the fixture resets has to
 * be undone by that test.
 */
#include "framework/services/audio_manager.hpp"

#include <gtest/gtest.h>

#include "engine/audio/null_mixer.hpp"
#include "engine/core/application.hpp"
#include "tests/framework/services/test_support.hpp"

namespace {

using engine::MixerEvent;

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer = &engine::NullMixer::install();
    // The cache outlives a test. A clip left in it would make the load count expected below depend
    // on which test ran before.
    AudioManager::mDicAudio.clear();
    AudioManager::m_musicEnable = AudioManager::m_soundEnable = true;
    AudioManager::m_musicVolume = AudioManager::m_soundVolume = 1.0f;
    camera = engine::createGameObject("camera")->addComponent<engine::AudioSource>();
    AudioManager::m_defaultPlayer = camera;
  }
  void TearDown() override {
    AudioManager::m_defaultPlayer = nullptr;
    AudioManager::mDicAudio.clear();
    engine::setMixer(nullptr);
  }

  std::vector<MixerEvent> starts() const { return mixer->starts(); }
  // Clip names in the order they were started. They carry the resource folder, so playing
  // "au_Click" shows up as "audio/au_Click".
  std::vector<std::string> startedClips() const {
    std::vector<std::string> names;
    for (const auto& e : starts()) names.push_back(e.clip);
    return names;
  }

  engine::Application app;
  engine::NullMixer* mixer = nullptr;
  engine::AudioSource* camera = nullptr;
};

TEST_F(AudioManagerTest, SoundsPlayOnceOnTheDefaultPlayerAndLoadOnce) {
  AudioManager::playAudio("au_Click");
  AudioManager::playAudio("au_Click");
  ASSERT_EQ(startedClips(), (std::vector<std::string>{"audio/au_Click", "audio/au_Click"}));
  EXPECT_FALSE(starts()[0].loop);
  EXPECT_EQ(mixer->loadCount(), 1);

  AudioManager::playAudio("au_NoSuchSound");  // nothing to play, and remembered as such
  EXPECT_EQ(starts().size(), 2u);
  EXPECT_TRUE(AudioManager::mDicAudio.contains("au_NoSuchSound"));
  // Asking again for a clip known to be missing gives null, so callers have to check the result.
  EXPECT_EQ(AudioManager::addClip("au_NoSuchSound"), nullptr);
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesSoundsButNotMusic) {
  AudioManager::m_soundEnable = false;
  AudioManager::playAudio("au_Click");
  // The overload with an explicit player obeys the switch just as the default one does.
  AudioManager::playAudio(camera, "au_Click");
  EXPECT_TRUE(starts().empty());
  AudioManager::playMusic(camera, "bgm_Cover");
  EXPECT_EQ(startedClips(), (std::vector<std::string>{"audio/bgm_Cover"}));
}

TEST_F(AudioManagerTest, WithoutAPlayerNothingPlaysAndAGivenMissingPlayerIsAnError) {
  AudioManager::m_defaultPlayer = nullptr;
  services_test::LogCapture log;
  AudioManager::playAudio("au_Click");
  EXPECT_TRUE(log.errors.empty());
  AudioManager::playAudio(nullptr, "au_Click");
  EXPECT_TRUE(log.saidError("没有获取到播放器"));
  // Both calls work on the default player, so with none set they have to return without starting
  // anything.
  AudioManager::isCloseAudio(true);
  AudioManager::changeBGVal();
  EXPECT_TRUE(starts().empty());
}

TEST_F(AudioManagerTest, SoundsComeOutAtTheSoundVolumeWhateverTheMusicVolume) {
  struct Case {
    float music, sound;
  };
  // Music and sound share one source here, so a sound must not be scaled by the volume the music
  // left on it. With music 0.5 and sound 1.0 the two starts read 0.5 and 1.0, and a sound on a
  // source whose music is at 0.0 still comes out at 0.7.
  for (Case c : {Case{1.0f, 1.0f}, Case{0.5f, 1.0f}, Case{1.0f, 0.3f}, Case{0.0f, 0.7f}}) {
    // The starts are read by index 0 and 1, so the events of the previous case have to go first.
    mixer->clear();
    AudioManager::m_musicVolume = c.music;
    AudioManager::m_soundVolume = c.sound;
    AudioManager::playMusic(camera, "bgm_Cover");
    AudioManager::playAudio("au_Click");
    ASSERT_EQ(starts().size(), 2u);
    EXPECT_FLOAT_EQ(starts()[0].volume, c.music) << c.music << "/" << c.sound;
    EXPECT_TRUE(starts()[0].loop);
    EXPECT_FLOAT_EQ(starts()[1].volume, c.sound) << c.music << "/" << c.sound;
  }
}

TEST_F(AudioManagerTest, TheMusicVolumeFollowsTheSliderAtOnce) {
  AudioManager::playMusic(camera, "bgm_Cover");
  AudioManager::m_musicVolume = 0.25f;
  AudioManager::changeBGVal();
  // The source is already playing, so the new volume must reach it as a volume event and not as
  // another start.
  EXPECT_EQ(mixer->events().back().kind, MixerEvent::Kind::Volume);
  EXPECT_FLOAT_EQ(mixer->events().back().volume, 0.25f);
}

TEST_F(AudioManagerTest, MusicSwitchedOffKeepsThePlayerAsItWasAndCloseBGFollowsTheSwitch) {
  AudioManager::playMusic(camera, "bgm_Cover");
  AudioManager::m_musicEnable = false;
  AudioManager::playMusic(camera, "bgm_Wharf");
  EXPECT_EQ(startedClips(), (std::vector<std::string>{"audio/bgm_Cover"}));
  EXPECT_TRUE(camera->isPlaying());

  AudioManager::closeBG();
  EXPECT_FALSE(camera->isPlaying());
  AudioManager::m_musicEnable = true;
  AudioManager::closeBG();
  // bgm_Wharf was asked for while bgm_Cover was still playing, so the request left no trace and
  // the restart brings bgm_Cover back. A request made to a stopped player is kept, as the next
  // test shows.
  EXPECT_EQ(startedClips(), (std::vector<std::string>{"audio/bgm_Cover", "audio/bgm_Cover"}));
  EXPECT_TRUE(camera->isPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchedOffStaysOffAfterAMapChangeOrABossFight) {
  AudioManager::playMusic(camera, "bgm_Cover");
  AudioManager::m_musicEnable = false;
  // The player is stopped before bgm_Wharf is asked for. That request makes no sound, but its clip
  // is the one started once music is on again.
  AudioManager::closeBG();
  AudioManager::playMusic(camera, "bgm_Wharf");  // the next map's music
  AudioManager::isCloseAudio(true);              // after the map change
  AudioManager::isCloseAudio(false);             // a boss's theme begins
  AudioManager::isCloseAudio(true);              // the boss is dead
  EXPECT_FALSE(camera->isPlaying());
  EXPECT_EQ(starts().size(), 1u);

  // Switched on again, it is the music of the map the player is on.
  AudioManager::m_musicEnable = true;
  AudioManager::closeBG();
  EXPECT_EQ(startedClips().back(), "audio/bgm_Wharf");
  EXPECT_TRUE(starts().back().loop);
}

TEST_F(AudioManagerTest, IsCloseAudioRestartsTheMusicFromItsStartOrStopsIt) {
  AudioManager::playMusic(camera, "bgm_Wharf");
  // Despite the name, false stops the music and true starts the player's clip.
  AudioManager::isCloseAudio(false);
  EXPECT_FALSE(camera->isPlaying());
  AudioManager::isCloseAudio(true);
  EXPECT_TRUE(camera->isPlaying());
  // True on a player that is already playing starts it once more, which makes three starts with
  // the one from playMusic.
  AudioManager::isCloseAudio(true);
  EXPECT_EQ(startedClips(), (std::vector<std::string>(3, "audio/bgm_Wharf")));
}

TEST_F(AudioManagerTest, AMissingMusicLeavesThePlayerAsItWas) {
  AudioManager::playMusic(camera, "bgm_Cover");
  AudioManager::playMusic(camera, "bgm_NoSuchTune");
  EXPECT_TRUE(camera->isPlaying());
  // The missing clip has to be noticed before the player is touched, or the clip would be lost
  // while the tune should go on.
  EXPECT_EQ(camera->clip()->name(), "audio/bgm_Cover");
  EXPECT_EQ(starts().size(), 1u);
}

TEST_F(AudioManagerTest, TheWeatherPlayerLoopsBesideTheMusic) {
  auto* weather = camera->gameObject()->addComponent<engine::AudioSource>();
  AudioManager::m_weatherPlayer = weather;
  AudioManager::playMusic(camera, "bgm_Wharf");
  AudioManager::playMusic(AudioManager::m_weatherPlayer.get(), "bgm_Rain");
  EXPECT_TRUE(camera->isPlaying());
  EXPECT_TRUE(weather->isPlaying());
  // The fixture does not reset the weather player, so this static reference is cleared here.
  AudioManager::m_weatherPlayer = nullptr;
}

}  // namespace
