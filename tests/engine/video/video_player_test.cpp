// The film component as a screen uses it: time, pictures, sound and its end.
#include "engine/video/video_player.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/null_mixer.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/time.hpp"
#include "engine/render/null_renderer.hpp"

namespace engine {
namespace {

// Plays films from the fixture folder with a mixer that only records what it is asked to play.
// Errors logged during a test are collected in errors and film ends are counted in ends, so a test
// can step the application and then compare both.
class VideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    null = &NullMixer::install();
    paths::setAssetsRoot("tests/engine/video/fixture");
    sink = log::addSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  // The mixer, the assets root, the time scale and the log sinks outlive a test, so each is put
  // back here. The sink has to go before the fixture does, as it writes into errors through this.
  void TearDown() override {
    log::removeSink(sink);
    Time::setTimeScale(1);
    paths::setAssetsRoot("assets");
    setMixer(nullptr);
  }

  VideoPlayer* film(const std::string& clip, bool looping = false) {
    // The clip name goes into the JSON as it stands, so it must hold no quotes or backslashes.
    auto prefab = prefabs::parse("film", R"({"name": "film", "components": [{"type": "VideoPlayer", "clip": ")" + clip +
                                             R"(", "isLooping": )" + (looping ? "true" : "false") + "}]}");
    EXPECT_NE(prefab, nullptr);
    auto* player = instantiate(*prefab)->getComponent<VideoPlayer>();
    // Added after instantiate(), so only ends reported from here on are counted.
    player->loopPointReached.addListener([this](VideoPlayer&) { ++ends; });
    return player;
  }

  Application app;
  NullMixer* null = nullptr;
  int sink = 0;
  std::vector<std::string> errors;
  int ends = 0;
};

TEST_F(VideoPlayerTest, PicturesFollowTheGamesFrameTimeAndTheEndIsReportedOnce) {
  VideoPlayer* p = film("Video/tiny");
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(p->frame(), 0);
  app.step(0.05f);
  EXPECT_EQ(p->frame(), 0);
  app.step(0.05f);
  EXPECT_EQ(p->frame(), 1);
  // The step counts as 0.1 s, which takes the film from 0.1 to 0.2 s and to picture 2; the full
  // 0.25 s would have reached picture 3.
  app.step(0.25f);  // held to the longest frame the application allows
  EXPECT_EQ(p->frame(), 2);

  // A paused game pauses the film.
  Time::setTimeScale(0);
  for (int i = 0; i < 30; ++i) app.step(0.1f);
  EXPECT_EQ(p->frame(), 2);
  EXPECT_NEAR(p->time(), 0.2, 1e-4);
  Time::setTimeScale(1);

  // Seven steps take the film from 0.2 to 0.9 s, where the tenth picture begins. It ends only when
  // that picture's 0.1 s is over, at 1.0 s.
  for (int i = 0; i < 7; ++i) app.step(0.1f);
  EXPECT_EQ(p->frame(), 9);
  EXPECT_EQ(ends, 0) << "the last picture has its time too";
  app.step(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p->isPlaying());
  for (int i = 0; i < 10; ++i) app.step(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(p->frame(), 9) << "the last picture stays";
  EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, TheSoundPlaysThroughTheMixerAndWaitsThroughAPause) {
  VideoPlayer* p = film("Video/tiny");
  ASSERT_EQ(null->starts().size(), 1u);
  EXPECT_EQ(null->starts()[0].clip, "Video/tiny#sound");
  EXPECT_NEAR(double(null->sampleFrames()) / kSampleRate, 1.0, 0.05);
  VoiceId first = null->starts()[0].voice;

  app.step(0.1f);
  app.step(0.1f);
  Time::setTimeScale(0);
  app.step(0.1f);
  // The voice is stopped during the pause, and a second one is started when time runs again.
  EXPECT_FALSE(null->isPlaying(first));
  Time::setTimeScale(1);
  app.step(0.1f);
  ASSERT_EQ(null->starts().size(), 2u);
  // Two steps were played before the pause, so 1.0 - 0.2 = 0.8 s of sound is left for the new
  // voice.
  EXPECT_NEAR(double(null->sampleFrames()) / kSampleRate, 0.8, 0.05) << "it goes on from where the pictures are";

  p->stop();
  EXPECT_FALSE(null->isPlaying(null->starts()[1].voice));
}

TEST_F(VideoPlayerTest, AFilmWithoutSoundPlaysSilently) {
  film("Video/silent");
  EXPECT_TRUE(null->starts().empty());
  for (int i = 0; i < 12; ++i) app.step(0.1f);
  // Without a voice to follow, the end still comes from the pictures' time.
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, AMissingOrDamagedFileIsAnErrorAndEndsAtOnce) {
  for (const char* clip : {"Video/none", "Video/cut_short", "Video/garbled", "../../../etc/passwd"}) {
    // The clips share one fixture, so the count and the log start afresh for each. The last name
    // climbs out of the assets root and must fail just like an absent or damaged file.
    ends = 0;
    errors.clear();
    VideoPlayer* p = film(clip);
    app.step(0.02f);
    EXPECT_EQ(ends, 1) << clip;
    EXPECT_TRUE(p->failed()) << clip;
    EXPECT_FALSE(p->isPlaying()) << clip;
    ASSERT_EQ(errors.size(), 1u) << clip;
    EXPECT_NE(errors[0].find(clip), std::string::npos) << errors[0];
    // A second frame shows that the failure is reported once and not again on every update.
    app.step(0.02f);
    EXPECT_EQ(ends, 1) << clip;
  }
  EXPECT_TRUE(null->starts().empty());
}

TEST_F(VideoPlayerTest, StoppingReportsNoEndAndALoopReportsEachTurn) {
  VideoPlayer* once = film("Video/tiny");
  app.step(0.1f);
  once->stop();
  // 1.5 s, well past the film's one second, so an end would have been reported if the film still
  // ran.
  for (int i = 0; i < 15; ++i) app.step(0.1f);
  EXPECT_EQ(ends, 0);

  VideoPlayer* loop = film("Video/tiny", true);
  for (int i = 0; i < 25; ++i) app.step(0.1f);
  // In 2.5 s the film comes round at 1.0 and 2.0 s, then stands about half way through its third
  // turn.
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_LE(loop->frame(), 5);
}

TEST_F(VideoPlayerTest, DrawsThePictureOverItsRectangle) {
  VideoPlayer* p = film("Video/tiny");
  NullRenderer renderer;
  renderer.beginFrame();
  // No step has run yet: the first picture can be drawn as soon as the player exists.
  p->draw(renderer, QuadFrame::fromRect({0, 0, 960, 540}), 1);
  renderer.endFrame();
  ASSERT_EQ(renderer.draws().size(), 1u);
  EXPECT_NE(renderer.draws()[0].texture, kNoTexture);
  EXPECT_EQ(renderer.draws()[0].bounds.w, 960);
  EXPECT_EQ(renderer.draws()[0].bounds.h, 540);

  VideoPlayer* broken = film("Video/garbled");
  renderer.beginFrame();
  broken->draw(renderer, QuadFrame::fromRect({0, 0, 960, 540}), 1);
  renderer.endFrame();
  // The new frame starts with an empty list, so the draw of the good film above is not counted
  // here.
  EXPECT_TRUE(renderer.draws().empty());
}

}  // namespace
}  // namespace engine
