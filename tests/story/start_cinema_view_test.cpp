// The first and second opening films as a new game plays them: subtitles on the film's time,
// the music, and the end that starts play exactly once.
#include "story/films/start_cinema_view.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/null_mixer.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/video/video_player.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"

namespace {

// Without a game controller in the scene, each start of play is one error line saying so: the
// count of those lines is the count of starts.
constexpr const char* kStart = "StartCinemaView: no game controller to start play";

// A view over the film `clip` (played only when `plays`), with the given subtitles.
std::string layout(const std::string& clip, bool plays, bool first, const std::string& subtitles) {
  // The subtitles text follows a comma and closes the component, so it must hold at least one
  // field: an empty string would leave a trailing comma, which JSON forbids.
  return R"({"name": "Film", "components": [{"type": "RectTransform", "sizeDelta": [960, 540]}, {"type": "Canvas"},
      {"type": "StartCinemaView", "m_isfirst": )" +
         std::string(first ? "true" : "false") + R"(, "m_textContent": "Line", "m_skipBut": "Skip", )" + subtitles +
         R"(}],
    "children": [
      {"name": "VideoPlayer", "components": [{"type": "RectTransform"}, {"type": "VideoPlayer", "clip": ")" +
         clip + R"(", "playOnAwake": )" + (plays ? "true" : "false") + R"(}]},
      {"name": "Line", "components": [{"type": "RectTransform", "sizeDelta": [900, 60]}, {"type": "Text"}]},
      {"name": "Skip", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"}, {"type": "Button"}]}]})";
}

// Starts four seconds apart leave a second of blank line between subtitles when the stay is 3.
const std::string kThreeLines =
    R"("m_strMsg_en": ["one", "two", "three"], "m_strMsg_ch": ["一", "二", "三"], "m_strMsgStartTime": [1, 5, 9])";

class StartCinemaViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    null = &engine::NullMixer::install();
    vorn::Global::m_curLanguage = vorn::res_Location_en;
    // The sink captures this fixture, so TearDown has to remove it by the returned id before the
    // fixture is destroyed.
    errors = engine::log::addSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errorLines.emplace_back(line);
    });
    engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
    auto* camera = engine::createGameObject("Main Camera");
    AudioManager::m_defaultPlayer = camera->addComponent<engine::AudioSource>();
  }
  // Language, assets root, default player and mixer are shared by the whole process. They are put
  // back here because some tests change them.
  void TearDown() override {
    engine::log::removeSink(errors);
    AudioManager::m_defaultPlayer = nullptr;
    vorn::Global::m_curLanguage = vorn::res_Location_en;
    engine::paths::setAssetsRoot("assets");
    engine::setMixer(nullptr);
  }

  // The listener is added after the view is made and before a frame runs, so even a film that ends
  // in its first frame is counted.
  StartCinemaView* open(const std::string& json) {
    prefab = engine::prefabs::parse("Film", json);
    EXPECT_NE(prefab, nullptr);
    auto* view = engine::instantiate(*prefab)->getComponent<StartCinemaView>();
    view->cmpletelistener.add([this] { ++handlers; });
    return view;
  }
  // Only lines equal to the whole message count, so other errors do not disturb the number of
  // starts.
  int starts() const { return static_cast<int>(std::count(errorLines.begin(), errorLines.end(), kStart)); }
  // A view without its text gives "?", so it cannot pass for an empty subtitle.
  std::string line(StartCinemaView* view) { return view->m_textContent ? view->m_textContent->text() : "?"; }
  // Runs the frames up to the film's second `t`.
  void until(double t) {
    // The target is a time since the test began, not a length: until(0.9) and then until(1.2) runs
    // only 0.3 seconds more. Frames stepped directly on the app are not added to this clock.
    while (clock + 1e-6 < t) {
      app.step(0.05f);
      clock += 0.05;
    }
  }

  engine::Application app;
  engine::NullMixer* null = nullptr;
  std::shared_ptr<const engine::Prefab> prefab;
  int errors = 0;
  std::vector<std::string> errorLines;
  int handlers = 0;
  double clock = 0;
};

TEST_F(StartCinemaViewTest, SubtitlesAreTypedAtTheirTimeAndClearedAfterTheirStay) {
  StartCinemaView* view = open(layout("Video/none", false, true, kThreeLines + R"(, "m_strStayTime": 3)"));
  struct Case {
    double at;
    std::string shown;
    int index;
  };
  // "one" starts at 1, is typed out by 2.5 and is cleared at 1 + 3 = 4, so 3.9 still shows it and
  // 4.1 does not. The index is -1 before the first line, and clearing the text leaves it on the
  // last line shown.
  for (const Case& c : std::vector<Case>{{0.9, "", -1},
                                         {2.6, "one", 0},
                                         {3.9, "one", 0},
                                         {4.1, "", 0},
                                         {6.6, "two", 1},
                                         {8.1, "", 1},
                                         {10.6, "three", 2},
                                         {12.1, "", 2},
                                         {14.0, "", 2}}) {
    until(c.at);
    EXPECT_EQ(line(view), c.shown) << "at " << c.at;
    EXPECT_EQ(view->m_strIdex, c.index) << "at " << c.at;
  }
}

TEST_F(StartCinemaViewTest, WithoutAStayEachSubtitleStaysUntilTheNext) {
  StartCinemaView* view = open(layout("Video/none", false, true, kThreeLines + R"(, "m_strStayTime": 0)"));
  // With a stay of 0 only the next start replaces a line: "one" is still there at 4.9, just before
  // 5, and "three" remains at 30 because nothing follows it.
  for (auto [at, shown] : std::vector<std::pair<double, std::string>>{
           {2.6, "one"}, {4.9, "one"}, {6.6, "two"}, {8.9, "two"}, {10.6, "three"}, {30, "three"}}) {
    until(at);
    EXPECT_EQ(line(view), shown) << "at " << at;
  }
}

TEST_F(StartCinemaViewTest, ASubtitleIsTypedOutOverASecondAndAHalf) {
  StartCinemaView* view =
      open(layout("Video/none", false, true, R"("m_strMsg_en": ["abcdefghij"], "m_strMsgStartTime": [0.5])"));
  // Typing starts at 0.5, so at 1.3 it is 0.8 seconds into its 1.5 and only part of the ten
  // letters may show. It ends at 2.0, and 2.1 must show them all.
  until(1.3);
  const std::string partway = line(view);
  EXPECT_FALSE(partway.empty());
  EXPECT_LT(partway.size(), 10u);
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // partial text is a prefix of the line.
  EXPECT_EQ(std::string("abcdefghij").rfind(partway, 0), 0u);
  until(2.1);
  EXPECT_EQ(line(view), "abcdefghij");
}

TEST_F(StartCinemaViewTest, ChineseIsShownForEveryLanguageButEnglish) {
  // The language is chosen before the view opens. Traditional Chinese has no list of its own in
  // the layout and takes the m_strMsg_ch lines.
  vorn::Global::m_curLanguage = vorn::res_Location_cht;
  StartCinemaView* view = open(layout("Video/none", false, true, kThreeLines));
  until(2.6);
  EXPECT_EQ(line(view), "一");
}

TEST_F(StartCinemaViewTest, LinesAndTimesOfDifferentCountsShowNoSubtitleButTheFilmGoesOn) {
  // The short film "Video/tiny" lies under this folder, so the assets root has to move before the
  // view is opened.
  engine::paths::setAssetsRoot("tests/engine/video/fixture");
  StartCinemaView* view =
      open(layout("Video/tiny", true, true, R"("m_strMsg_en": ["one", "two"], "m_strMsgStartTime": [0.2])"));
  until(0.1);
  ASSERT_EQ(errorLines.size(), 1u);
  EXPECT_EQ(errorLines[0], "m_strMsg.Count!=m_strMsgStartTime.Length");
  errorLines.clear();
  // The first line would have been typing since 0.2, so an empty text here shows that the mismatch
  // turns off the matching line too.
  until(0.6);
  EXPECT_EQ(line(view), "");
  until(1.5);
  EXPECT_EQ(starts(), 1) << "the film still ends and starts play";
}

TEST_F(StartCinemaViewTest, TheFirstFilmsMusicPlaysOnce) {
  // The film is not set to play, so no film sound or film end mixes with the music being checked.
  open(layout("Video/none", false, true, kThreeLines));
  app.step(0.05f);
  ASSERT_FALSE(null->starts().empty());
  EXPECT_EQ(null->starts().back().clip, "audio/open_story");
  EXPECT_FALSE(AudioManager::m_defaultPlayer->loop());
}

TEST_F(StartCinemaViewTest, TheEndOfTheFirstFilmStartsPlayOnceAndClosesTheView) {
  engine::paths::setAssetsRoot("tests/engine/video/fixture");
  StartCinemaView* view = open(layout("Video/tiny", true, true, kThreeLines));
  engine::Ref<engine::GameObject> object = view->gameObject();
  // The film lasts about a second: nothing may have started by 0.9, and by 1.2 the start, the
  // handler and the closing must each have happened.
  until(0.9);
  EXPECT_EQ(starts(), 0);
  until(1.2);
  EXPECT_EQ(starts(), 1);
  EXPECT_EQ(handlers, 1);
  EXPECT_FALSE(object) << "the view is closed";
}

TEST_F(StartCinemaViewTest, SkippingTheFirstFilmStartsPlayAtOnceAndTheFilmsEndDoesNotAgain) {
  engine::paths::setAssetsRoot("tests/engine/video/fixture");
  StartCinemaView* view = open(layout("Video/tiny", true, true, kThreeLines));
  until(0.3);
  view->Skip();
  // No frame runs between the skip and this check, so the start of play must happen inside the
  // call.
  EXPECT_EQ(starts(), 1);
  // A second tap and the film's own end in the same frame change nothing.
  view->Skip();
  view->finish();
  // This runs well past the film's natural end, which must not start play again.
  until(2.0);
  EXPECT_EQ(starts(), 1);
  EXPECT_EQ(handlers, 1);
}

TEST_F(StartCinemaViewTest, TheSecondFilmTellsItsOpenerOnceAndGoes) {
  engine::paths::setAssetsRoot("tests/engine/video/fixture");
  StartCinemaView* view = open(layout("Video/tiny", true, false, kThreeLines));
  engine::Ref<engine::GameObject> object = view->gameObject();
  app.step(0.05f);
  // The film's own sound is the first clip started, so no opening music comes before it as it does
  // for the first film.
  EXPECT_EQ(null->starts().front().clip, "Video/tiny#sound");
  until(1.5);
  EXPECT_EQ(handlers, 1);
  EXPECT_EQ(starts(), 0) << "only the first film starts play";
  EXPECT_FALSE(object) << "no handler removed it, so it went by itself";
}

TEST_F(StartCinemaViewTest, AnOpenerMayRemoveTheSecondFilmInItsHandler) {
  engine::paths::setAssetsRoot("tests/engine/video/fixture");
  StartCinemaView* view = open(layout("Video/tiny", true, false, kThreeLines));
  engine::Ref<engine::GameObject> object = view->gameObject();
  // The handler asks for the view's removal while the view is still inside Skip(). Removal waits
  // for the frame, so the second Skip() still reaches the view and must not call the handlers
  // again.
  view->cmpletelistener.add([&] { engine::destroy(object.get()); });
  view->Skip();
  view->Skip();
  app.step(0.05f);
  EXPECT_EQ(handlers, 1);
  EXPECT_FALSE(object);
}

TEST_F(StartCinemaViewTest, TheFilmsSoundFollowsTheSoundSwitch) {
  engine::paths::setAssetsRoot("tests/engine/video/fixture");
  // The switch is shared, so it is off only while the view opens and is put back at once, before a
  // check can fail.
  AudioManager::m_soundEnable = false;
  open(layout("Video/tiny", true, true, kThreeLines));
  AudioManager::m_soundEnable = true;
  float volume = -1;
  // The last start or volume event of the film's sound decides. The initial -1 would remain if the
  // sound had never been started.
  for (const auto& e : null->events())
    if (e.clip == "Video/tiny#sound" && (e.kind == engine::MixerEvent::Kind::Start || e.kind == engine::MixerEvent::Kind::Volume))
      volume = e.volume;
  EXPECT_EQ(volume, 0.0f);
}

TEST_F(StartCinemaViewTest, AFilmThatCannotBePlayedEndsAtOnce) {
  // This clip names no film and is set to play, so playing it fails. The failure must end the view
  // as a finished film would, with play started once.
  open(layout("Video/none", true, true, kThreeLines));
  until(0.1);
  EXPECT_EQ(starts(), 1);
  EXPECT_EQ(errorLines.size(), 2u) << "the film's error, then the start";
}

}  // namespace
