// The cinema editor's detail panel: opening fills it from the copy, and its save checks every
// input before it stores any.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "story/authoring/cinema_detail_panel.hpp"
#include "story/authoring/edit_cinema_view.hpp"
#include "tests/story/authoring/authoring_pack.hpp"

namespace {

const std::string kDetail = "EditCinemaView/m_cinemaView/DetailTab/";
const std::string kRows = kDetail + "Rows/m_inputValues/";

class CinemaDetail : public authoring_test::AuthoringPack {
 protected:
  // Cinema 5 of three frames, open in the detail panel.
  void openCinema() {
    writeCinemas({5, 6}, 3);
    view = open("EditCinemaView")->getComponent<EditCinemaView>();
    ASSERT_TRUE(run("tap EditCinemaView/List/Scroll/m_CinemaContent/5/Button"));
    panel = view->m_detail.get();
  }
  // The current talk's rows: words, goto, good need, bad need.
  void rows(const std::vector<std::vector<std::string>>& values) {
    while (engine::Scene::current().findPath(kRows + std::to_string(values.size() - 1)) == nullptr) panel->keyAddChoose();
    for (size_t i = 0; i < values.size(); ++i) {
      const std::string row = kRows + std::to_string(i) + "/";
      type(row + "InputField", values[i][0]);
      type(row + "goto/InputField", values[i][1]);
      type(row + "repNeed/InputField", values[i][2]);
      type(row + "badNeed/InputField", values[i][3]);
    }
  }
  const TalkCopy& talk() const { return view->m_tempCinema.m_frames[0].m_talks[0]; }

  EditCinemaView* view = nullptr;
  CinemaDetailPanel* panel = nullptr;
};

TEST_F(CinemaDetail, OpeningFillsThePanelFromTheCopyAndAMoveStoresNothingElse) {
  openCinema();
  EXPECT_EQ(shown(kDetail + "m_framePage"), "1/3");
  EXPECT_EQ(shown(kDetail + "m_msgPage"), "1/1");
  EXPECT_EQ(shown(kDetail + "m_name"), "sailor");
  EXPECT_EQ(shown(kRows + "0/InputField"), "5.0");
  EXPECT_EQ(shown(kRows + "0/zh/InputField"), "zh5.0");
  EXPECT_EQ(shown(kRows + "0/goto/InputField"), "0");
  EXPECT_EQ(shown(kDetail + "m_itemidx"), "-1");
  // The first move stores what the panel showed: frame 0 stays as it was.
  ASSERT_TRUE(run("tap " + kDetail + "btnNextFrame"));
  EXPECT_EQ(shown(kDetail + "m_framePage"), "2/3");
  EXPECT_EQ(shown(kRows + "0/InputField"), "5.1");
  EXPECT_EQ(view->m_tempCinema.m_frames[0].m_removeItemIdx, -1);
  EXPECT_EQ(talk().m_content.get(), std::vector<std::string>{"5.0"});
  // A frame chosen from its cell stores the inputs first, and refuses when they do not pass.
  type(kRows + "0/InputField", "");
  ASSERT_TRUE(run("tap " + kDetail + "Frames/m_frameListContent/2"));
  EXPECT_EQ(shown(kDetail + "m_framePage"), "2/3");
  EXPECT_TRUE(toasted("EditCinemaView", "请输入对话内容"));
  // Another cinema opened afterwards shows its own.
  ASSERT_TRUE(run("tap EditCinemaView/List/Scroll/m_CinemaContent/6/Button"));
  EXPECT_EQ(shown(kRows + "0/InputField"), "6.0");
  EXPECT_EQ(shown(kDetail + "m_framePage"), "1/3");
}

struct SaveCase {
  const char* name;
  std::vector<std::vector<std::string>> rows;  // words, goto, good need, bad need
  const char* refusal;                          // "" when save passes
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class DetailSave : public CinemaDetail, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(DetailSave, ChecksEverythingThenStores) {
  const SaveCase& c = GetParam();
  openCinema();
  rows(c.rows);
  type(kDetail + "m_rep", "3");
  log.clear();
  const bool saved = panel->save();
  EXPECT_EQ(saved, !*c.refusal);
  if (!saved) {
    EXPECT_TRUE(logged(c.refusal));
    EXPECT_TRUE(toasted("EditCinemaView", c.refusal));
    // Nothing was stored: the frame's change and the talk's lines are as they were.
    EXPECT_EQ(view->m_tempCinema.m_frames[0].m_Goodreputation, 0);
    EXPECT_EQ(talk().m_content.get(), std::vector<std::string>{"5.0"});
    return;
  }
  EXPECT_EQ(view->m_tempCinema.m_frames[0].m_Goodreputation, 3);
  std::vector<std::string> words;
  std::vector<int> targets;
  for (const auto& row : c.rows) {
    words.push_back(row[0]);
    targets.push_back(std::stoi(row[1]));
  }
  EXPECT_EQ(talk().m_content.get(), words);
  EXPECT_EQ(talk().m_toFrameIdx.get(), targets);
  // A line has no requirement lists; a choice has one entry per option in each.
  const size_t needs = c.rows.size() >= 2 ? c.rows.size() : 0;
  EXPECT_EQ(talk().m_requestGoodReputation.size(), needs);
  EXPECT_EQ(talk().m_requestBadReputation.size(), needs);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DetailSave,
    ::testing::Values(
        SaveCase{"OneLine", {{"Hello.", "0", "", ""}}, ""},
        SaveCase{"TwoOptions", {{"Yes", "1", "0", "0"}, {"No", "2", "5", "0"}}, ""},
        SaveCase{"Row2WithoutGoto", {{"a", "1", "0", "0"}, {"b", "1", "0", "0"}, {"c", "", "0", "0"}}, "请输入跳转frame"},
        SaveCase{"ANegativeTarget", {{"Hello.", "-1", "", ""}}, "跳转到了错误的frame"},
        SaveCase{"TargetOfTheFrameCount", {{"Hello.", "3", "", ""}}, "跳转到了错误的frame"},
        SaveCase{"AnOptionWithoutItsNeed", {{"Yes", "1", "0", "0"}, {"No", "2", "", "0"}}, "请输入跳转需要善声望"},
        SaveCase{"NoWords", {{"", "0", "", ""}}, "请输入对话内容"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CinemaDetail, FramesTalksAndRowsComeAndGo) {
  openCinema();
  // Frame 1 is where no talk leads: it may go, and frame 2's own target follows it to 1.
  ASSERT_TRUE(run("tap " + kDetail + "Frames/m_frameListContent/1/Button"));
  ASSERT_EQ(view->m_tempCinema.m_frames.size(), 2u);
  EXPECT_EQ(view->m_tempCinema.m_frames[1].m_talks[0].m_toFrameIdx.get(), std::vector<int>{1});
  // A frame a talk leads to stays.
  type(kRows + "0/goto/InputField", "1");
  ASSERT_TRUE(run("tap " + kDetail + "btnNextFrame"));
  ASSERT_TRUE(run("tap " + kDetail + "btnRemoveFrame"));
  EXPECT_EQ(view->m_tempCinema.m_frames.size(), 2u);
  EXPECT_TRUE(toasted("EditCinemaView", "有对话跳转到这一帧"));
  // A talk is added after the current one; the only talk cannot go, nor the only row.
  ASSERT_TRUE(run("tap " + kDetail + "btnAddMsg"));
  EXPECT_EQ(shown(kDetail + "m_msgPage"), "2/2");
  ASSERT_TRUE(run("tap " + kDetail + "btnRemoveMsg"));
  EXPECT_EQ(shown(kDetail + "m_msgPage"), "1/1");
  ASSERT_TRUE(run("tap " + kDetail + "btnRemoveMsg"));
  EXPECT_TRUE(toasted("EditCinemaView", "至少要有一段文字"));
  ASSERT_TRUE(run("tap " + kRows + "0/remove"));
  EXPECT_TRUE(toasted("EditCinemaView", "至少要有一句话"));
  // Three rows, the middle one taken away: the rest renumber and each removes itself.
  panel->keyAddChoose();
  panel->keyAddChoose();
  type(kRows + "1/InputField", "middle");
  type(kRows + "2/InputField", "last");
  ASSERT_TRUE(run("tap " + kRows + "1/remove"));
  frames(1);
  EXPECT_EQ(shown(kRows + "1/InputField"), "last");
  ASSERT_TRUE(run("tap " + kRows + "1/remove"));
  frames(1);
  EXPECT_EQ(engine::Scene::current().findPath(kRows + "1"), nullptr);
}

TEST_F(CinemaDetail, AFrameAddedAfterOneWithAnEventHasNone) {
  openCinema();
  ASSERT_TRUE(run("pick " + kDetail + "m_eventDrop 1"));
  ASSERT_TRUE(run("tap " + kDetail + "btnAddFrame"));
  EXPECT_EQ(view->m_tempCinema.m_frames[0].m_eventId, 0);
  EXPECT_EQ(shown(kDetail + "m_framePage"), "2/4");
  EXPECT_EQ(shown(kDetail + "m_eventDrop/Label"), "None 无");
  for (auto [field, value] : {std::pair{"m_rep", "0"}, {"m_badrep", "0"}, {"m_itemidx", "-1"}, {"m_itemNum", "0"},
                              {"m_name", "sailor"}, {"m_icon", "ui/head/sailor"}})
    type(kDetail + field, value);
  rows({{"new", "1", "", ""}});
  ASSERT_TRUE(run("tap " + kDetail + "btnBeforeFrame"));
  EXPECT_EQ(shown(kDetail + "m_framePage"), "1/4");
  EXPECT_EQ(view->m_tempCinema.m_frames[1].m_eventId, -1);
}

TEST_F(CinemaDetail, AFrameLeftWithoutTalksGetsOneAgain) {
  openCinema();
  ASSERT_TRUE(run("tap EditCinemaView/m_cinemaView/tabFrames\n"
                  "tap EditCinemaView/m_cinemaView/FrameTab/Talks/m_taskPancel/0/del\n"
                  "tap EditCinemaView/m_cinemaView/tabDetail"));
  EXPECT_EQ(shown(kDetail + "m_msgPage"), "0/0");
  ASSERT_TRUE(run("tap " + kDetail + "btnAddMsg"));
  EXPECT_EQ(shown(kDetail + "m_msgPage"), "1/1");
  type(kDetail + "m_name", "sailor");
  type(kDetail + "m_icon", "ui/head/sailor");
  rows({{"Back again.", "0", "", ""}});
  ASSERT_TRUE(run("tap " + kDetail + "btnNextFrame"));
  EXPECT_EQ(shown(kDetail + "m_framePage"), "2/3");
  ASSERT_EQ(view->m_tempCinema.m_frames[0].m_talks.size(), 1u);
  EXPECT_EQ(talk().m_content.get(), std::vector<std::string>{"Back again."});
}

}  // namespace
