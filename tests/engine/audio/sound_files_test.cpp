// The content pack's sounds, loaded as the game loads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/null_mixer.hpp"
#include "engine/audio/sdl_mixer.hpp"
#include "engine/core/paths.hpp"

namespace engine {
namespace {

// Gives names in the form loadAudioClip takes, without extension: au_Click.ogg becomes
// "audio/au_Click". Directory iteration has no fixed order, so sorting keeps runs and their
// failures comparable.
std::vector<std::string> shippedSounds() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(paths::resourcesDir() / "audio"))
    names.push_back("audio/" + entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SoundFiles, ResourcePathsFindTheFileOrNothing) {
  // Looking up a name is tested with no mixer set, so it needs no SDL audio driver.
  setMixer(nullptr);
  auto click = loadAudioClip("audio/au_Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->name(), "audio/au_Click");
  EXPECT_EQ(loadAudioClip("audio/au_NoSuchSound"), nullptr);
  EXPECT_EQ(loadAudioClip("../assets/Resources/audio/au_Click"), nullptr);
  EXPECT_EQ(loadAudioClip("/etc/passwd"), nullptr);
}

TEST(SoundFiles, EveryShippedSoundDecodesAndPlaysOnTheSdlMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!SdlMixer::install()) GTEST_SKIP() << "no SDL audio driver";
  // The loop below is meant to prove decoding, so it must really run on the SDL mixer and not on
  // one that merely records.
  ASSERT_NE(dynamic_cast<SdlMixer*>(&mixer()), nullptr);

  auto names = shippedSounds();
  // Without a lower bound, an empty or wrong folder would let the loop pass with nothing checked.
  ASSERT_GE(names.size(), 10u);
  for (const auto& name : names) {
    auto clip = loadAudioClip(name);
    ASSERT_NE(clip, nullptr) << name;
    // rfind from position 0 is a prefix test: "audio/bgm_Cover" is started looping,
    // "audio/au_Click" is not.
    bool music = name.rfind("audio/bgm_", 0) == 0;
    VoiceId voice = mixer().start(clip, 0.5f, music);
    ASSERT_NE(voice, 0u) << name;
    EXPECT_TRUE(mixer().isPlaying(voice)) << name;
    mixer().stop(voice);
    EXPECT_FALSE(mixer().isPlaying(voice)) << name;
  }
  setMixer(nullptr);
}

TEST(SoundFiles, AStaleVoiceAndAnUndecodableFileAreHarmless) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto sdl = SdlMixer::open();
  if (!sdl) GTEST_SKIP() << "no SDL audio driver";

  // The process id keeps test runs going on at the same time from sharing the file.
  auto file = std::filesystem::path(::testing::TempDir()) / ("not_a_sound_" + std::to_string(::getpid()) + ".ogg");
  std::ofstream(file) << "this is no ogg stream";
  EXPECT_EQ(sdl->load(file, "garbage"), nullptr);
  std::filesystem::remove(file);

  auto clip = sdl->load(paths::resourcesDir() / "audio/au_Click.ogg", "audio/au_Click");
  ASSERT_NE(clip, nullptr);
  VoiceId voice = sdl->start(clip, 1.0f, false);
  sdl->stop(voice);
  VoiceId next = sdl->start(clip, 1.0f, false);  // likely the same channel, a new generation
  EXPECT_FALSE(sdl->isPlaying(voice));
  EXPECT_TRUE(sdl->isPlaying(next));
  sdl->setVolume(voice, 0.0f);  // stale: ignored
  sdl->stop(voice);
  EXPECT_TRUE(sdl->isPlaying(next));
  // This clip has a name but no samples decoded by the SDL mixer, so start() returns 0, the id
  // that stands for no voice.
  EXPECT_EQ(sdl->start(std::make_shared<AudioClip>("not decoded here"), 1.0f, false), 0u);
}

}  // namespace
}  // namespace engine
