// The null mixer of headless runs over a long run: a game played headless for days starts
// sounds by the hundred thousand, and neither its voices nor its record may grow with them.
#include "engine/audio/null_mixer.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_player.hpp"

namespace engine {
namespace {

class NullMixerTest : public ::testing::Test {
 protected:
  void SetUp() override { null = &NullMixer::install(); }
  void TearDown() override { setMixer(nullptr); }

  std::shared_ptr<AudioClip> clip(const char* name) { return std::make_shared<AudioClip>(name); }

  NullMixer* null = nullptr;
};

TEST_F(NullMixerTest, PastEveryVoiceTheOldestOneShotEndsAndTheMusicPlaysOn) {
  const VoiceId music = null->start(clip("bgm"), 1.0f, true);
  std::vector<VoiceId> shots;
  for (size_t i = 0; i < 32 + 2; ++i) shots.push_back(null->start(clip("step"), 1.0f, false));
  EXPECT_FALSE(null->isPlaying(shots[0]));
  EXPECT_FALSE(null->isPlaying(shots[1]));
  EXPECT_TRUE(null->isPlaying(shots[2]));
  EXPECT_TRUE(null->isPlaying(shots.back()));
  EXPECT_TRUE(null->isPlaying(music));
}

TEST_F(NullMixerTest, TenThousandFootstepsLeaveABoundedRecordWithTheLatestInIt) {
  AudioPlayer player;
  for (int i = 0; i < 10000; ++i) player.playOneShot(clip(i % 2 ? "step_left" : "step_right"), 0.5f);
  player.playOneShot(clip("hit"), 1.0f);
  EXPECT_LE(null->events().size(), 2 * 4096);
  EXPECT_GE(null->events().size(), 4096);
  EXPECT_EQ(null->events().back().clip, "hit");
  EXPECT_TRUE(null->isPlaying(null->events().back().voice));
}

}  // namespace
}  // namespace engine
