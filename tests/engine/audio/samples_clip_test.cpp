// Clips made from samples in memory (a film's sound), on both mixers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/null_mixer.hpp"
#include "engine/audio/sdl_mixer.hpp"

namespace engine {
namespace {

// A 440 Hz sine in interleaved stereo. A frame is two samples, so the vector holds twice seconds *
// kSampleRate values, and i / 2 gives both channels of a frame the same phase. The peak of 8000
// stays well within int16_t.
std::vector<int16_t> tone(double seconds) {
  std::vector<int16_t> samples(size_t(seconds * kSampleRate) * 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(8000 * std::sin(double(i / 2) * 2 * 3.14159265 * 440 / kSampleRate));
  return samples;
}

TEST(SamplesClip, PlaysOnTheSdlMixerUntilItsLengthAndCanBeStopped) {
  // The last argument, 0, keeps a driver already chosen in the environment; otherwise the dummy
  // driver needs no sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto sdl = SdlMixer::open();
  if (!sdl) GTEST_SKIP() << "no SDL audio driver";
  auto clip = sdl->fromSamples(tone(0.5), "film#sound");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "film#sound");
  VoiceId voice = sdl->start(clip, 0.5f, false);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(sdl->isPlaying(voice));
  sdl->stop(voice);
  EXPECT_FALSE(sdl->isPlaying(voice));

  EXPECT_NE(sdl->fromSamples({}, "empty"), nullptr) << "an empty track is a silent clip, not a failure";
}

TEST(SamplesClip, TheNullMixerRemembersTheLength) {
  NullMixer null;
  auto clip = null.fromSamples(tone(0.25), "film#sound");
  ASSERT_NE(clip, nullptr);
  // The length counts frames, not samples, so it is half the size of the vector passed in.
  EXPECT_EQ(null.sampleFrames(), size_t(0.25 * kSampleRate));
  EXPECT_NE(null.start(clip, 1, false), 0u);
}

}  // namespace
}  // namespace engine
