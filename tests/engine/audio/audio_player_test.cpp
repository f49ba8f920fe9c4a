/*
 * Drives an AudioPlayer and checks it by the events it leaves in a NullMixer: starts, stops,
 * volume and loop changes. The fixture installs that mixer before a test and removes it
 * afterwards; the player is never handed it. Tests act on the player and then read the event
 * record, so the number and order of events matter as much as their values. Where only later
 * events count, the record is cleared first.
 */
#include "engine/audio/audio_player.hpp"

#include <gtest/gtest.h>

#include "engine/audio/null_mixer.hpp"

namespace engine {
namespace {

class AudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    null = &NullMixer::install();
  }
  void TearDown() override { setMixer(nullptr); }

  std::shared_ptr<AudioClip> clip(const char* name) { return std::make_shared<AudioClip>(name); }
  // Needs at least one recorded event: back() on an empty record is undefined.
  const MixerEvent& last() const { return null->events().back(); }

  NullMixer* null = nullptr;
};

TEST_F(AudioPlayerTest, OneShotsKeepTheirOwnVolumeWhateverThePlayersVolume) {
  AudioPlayer player;
  // Scaling by the player's volume would show here as 0.4 and 0 in place of 0.8.
  for (float playerVolume : {1.0f, 0.5f, 0.0f}) {
    player.setVolume(playerVolume);
    player.playOneShot(clip("click"), 0.8f);
    EXPECT_FLOAT_EQ(last().volume, 0.8f) << "player volume " << playerVolume;
  }
}

TEST_F(AudioPlayerTest, MuteSilencesTheClipAndTheOneShotsStillSoundingAndUnmuteRestoresThem) {
  AudioPlayer player;
  player.setClip(clip("bgm"));
  player.setVolume(0.5f);
  player.setLoop(true);
  player.play();
  player.playOneShot(clip("click"), 0.9f);
  // Drops the events of the setup, so the two volume changes caused by muting sit at indexes 0 and
  // 1.
  null->clear();

  player.setMute(true);
  ASSERT_EQ(null->events().size(), 2u);
  EXPECT_FLOAT_EQ(null->events()[0].volume, 0.0f);
  EXPECT_FLOAT_EQ(null->events()[1].volume, 0.0f);
  player.playOneShot(clip("hit"), 1.0f);
  EXPECT_FLOAT_EQ(last().volume, 0.0f);

  null->finishOneShots();  // click and hit are over; only the music is left to restore
  null->clear();
  player.setMute(false);
  ASSERT_EQ(null->events().size(), 1u);
  EXPECT_EQ(last().clip, "bgm");
  EXPECT_FLOAT_EQ(last().volume, 0.5f);
}

TEST_F(AudioPlayerTest, PlayRestartsTheClipAndStopEndsIt) {
  AudioPlayer player;
  player.play();  // no clip: nothing
  EXPECT_TRUE(null->events().empty());
  EXPECT_FALSE(player.isPlaying());

  player.setClip(clip("bgm"));
  player.setLoop(true);
  player.play();
  VoiceId first = last().voice;
  player.play();
  // Start, stop of the first voice, start of the second: a replay must not leave the old voice
  // sounding under the new one.
  ASSERT_EQ(null->events().size(), 3u);
  EXPECT_EQ(null->events()[1].kind, MixerEvent::Kind::Stop);
  EXPECT_EQ(null->events()[1].voice, first);
  EXPECT_TRUE(last().loop);
  EXPECT_TRUE(player.isPlaying());

  player.stop();
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, LoopAndVolumeChangesReachTheSoundingClip) {
  AudioPlayer player;
  player.setClip(clip("film"));
  player.setLoop(true);
  player.play();
  player.setLoop(false);
  EXPECT_EQ(last().kind, MixerEvent::Kind::Looping);
  EXPECT_FALSE(last().loop);
  player.setVolume(1.7f);
  EXPECT_EQ(last().kind, MixerEvent::Kind::Volume);
  EXPECT_FLOAT_EQ(last().volume, 1.0f);  // clamped
}

TEST_F(AudioPlayerTest, DestroyingAPlayerSilencesEverythingItStarted) {
  {
    // The block ends the player's life while the mixer is still installed to record it.
    AudioPlayer player;
    player.setClip(clip("bgm"));
    player.setLoop(true);
    player.play();
    player.playOneShot(clip("boom"), 1.0f);
  }
  // Two starts, then two stops made by the destructor. Indexes 0 and 1 are the starts, so their
  // voices are the music and the one-shot.
  EXPECT_EQ(null->events().size(), 4u);
  EXPECT_FALSE(null->isPlaying(null->events()[0].voice));
  EXPECT_FALSE(null->isPlaying(null->events()[1].voice));
}

}  // namespace
}  // namespace engine
