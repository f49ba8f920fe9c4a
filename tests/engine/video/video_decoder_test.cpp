// The decoder over the fixture films (tests/engine/video/fixture/make_fixture.sh).
#include "engine/video/video_decoder.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/video/sound_track.hpp"

namespace engine {
namespace {

// Relative, so the tests have to run from the directory that holds tests/.
const std::filesystem::path kFilms = "tests/engine/video/fixture/Resources/Video";

TEST(VideoDecoder, GivesEveryPictureOfTheFilmInOrderWithItsTime) {
  VideoDecoder d;
  ASSERT_TRUE(d.open(kFilms / "tiny.webm")) << d.error();
  EXPECT_EQ(d.width(), 64);
  EXPECT_EQ(d.height(), 36);
  EXPECT_DOUBLE_EQ(d.frameRate(), 10);
  EXPECT_NEAR(d.duration(), 1.0, 0.05);

  // open() already leaves the first picture ready, so its time is taken before the first
  // advance(); otherwise only nine would be listed.
  std::vector<double> times{d.frameTime()};
  while (d.advance()) times.push_back(d.frameTime());
  // advance() gives false at the end of the film, and an empty error tells that end from a
  // failure.
  EXPECT_TRUE(d.error().empty()) << d.error();
  ASSERT_EQ(times.size(), 10u);
  for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.1 * double(i), 1e-6) << i;
  EXPECT_EQ(d.frameCount(), 10);

  ASSERT_TRUE(d.rewind());
  // The count includes the picture in hand, so after rewind() it is 1 and not 0.
  EXPECT_EQ(d.frameCount(), 1);
  EXPECT_NEAR(d.frameTime(), 0, 1e-6);
}

TEST(VideoDecoder, CopiesThePictureAsOpaqueColours) {
  VideoDecoder d;
  ASSERT_TRUE(d.open(kFilms / "tiny.webm")) << d.error();
  std::vector<uint32_t> pixels(64 * 36, 0);
  // The second argument is the length of a row in bytes: 64 pixels of 4 bytes.
  d.copyPixels(reinterpret_cast<uint8_t*>(pixels.data()), 64 * 4);
  std::set<uint32_t> colours(pixels.begin(), pixels.end());
  EXPECT_GT(colours.size(), 8u) << "the test picture has bars of many colours";
  // The top byte of each pixel is its alpha.
  for (uint32_t p : pixels) ASSERT_EQ(p >> 24, 0xffu);
}

TEST(VideoDecoder, RefusesWhatIsNoFilm) {
  for (const char* name : {"missing.webm", "cut_short.webm", "garbled.webm"}) {
    VideoDecoder d;
    EXPECT_FALSE(d.open(kFilms / name)) << name;
    EXPECT_FALSE(d.error().empty()) << name;
  }
}

TEST(SoundTrack, IsTheFilmsSoundAsStereoAtTheMixersRate) {
  SoundTrack tiny = decodeSoundTrack(kFilms / "tiny.webm");
  EXPECT_TRUE(tiny.error.empty()) << tiny.error;
  EXPECT_NEAR(tiny.seconds(), 1.0, 0.05);
  int16_t loudest = 0;
  // Only positive peaks are compared, which is enough for a tone that swings both ways.
  for (int16_t s : tiny.samples) loudest = std::max<int16_t>(loudest, s);
  EXPECT_GT(loudest, 1000) << "the fixture's tone is audible";

  SoundTrack silent = decodeSoundTrack(kFilms / "silent.webm");
  EXPECT_TRUE(silent.samples.empty());
  // A film without sound is no failure: there are no samples, and no error either.
  EXPECT_TRUE(silent.error.empty());
}

}  // namespace
}  // namespace engine
