// The cinema editor's frame-setting panel: edits go straight into the working copy (a line's
// words into the table at once, as the copy shares its lists); frames that come and go take the
// talks' targets with them; jumps come back once.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/ui/dropdown.hpp"
#include "story/authoring/edit_cinema_view.hpp"
#include "story/authoring/frame_setting_panel.hpp"
#include "story/cinema/cinema_table_file.hpp"
#include "tests/story/authoring/authoring_pack.hpp"

namespace {

const std::string kPanel = "EditCinemaView/m_cinemaView/FrameTab/";
const std::string kFrames = kPanel + "Frames/m_frameSetPancel/";
const std::string kTalks = kPanel + "Talks/m_taskPancel/";

// Cinema 7: frame 0 holds a line and a choice of three options leading to frames 1, 2 and 3.
std::string choiceTable(const std::string& zh) {
  std::string frames;
  for (int f = 1; f < 4; ++f)
    frames += "<CinemaFrames id=\"" + std::to_string(f) +
              "\" addreputation=\"0\" addBadreputation=\"0\" removeItemIdx=\"-1\" removeItemNum=\"0\" startFrameEvent=\"-1\">"
              "<TalkMsg id=\"0\" name=\"sailor\" icon=\"ui/head/sailor\" content=\"" + zh + "end " + std::to_string(f) +
              "\" selectedframes=\"" + std::to_string(f) +
              "\" needreputation=\"\" needBadreputation=\"\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\"/></CinemaFrames>";
  return "<?xml version=\"1.0\"?><Cinemas><Cinema id=\"7\" startFrame=\"0\" peopleNum=\"2\" compeletTaskIdx=\"-1\" "
         "receiveTaskIdx=\"-1\"><CinemaFrames id=\"0\" addreputation=\"0\" addBadreputation=\"0\" removeItemIdx=\"-1\" "
         "removeItemNum=\"0\" startFrameEvent=\"-1\"><TalkMsg id=\"0\" name=\"sailor\" icon=\"ui/head/sailor\" content=\"" +
         zh + "Which way?\" selectedframes=\"0\" needreputation=\"\" needBadreputation=\"\" compeletTaskIdx=\"-1\" "
         "receiveTaskIdx=\"-1\"/><TalkMsg id=\"1\" name=\"zhujue\" icon=\"ui/head/zhujue\" content=\"" + zh + "A|" + zh +
         "B|" + zh + "C\" selectedframes=\"1,2,3\" needreputation=\"\" needBadreputation=\"\"/></CinemaFrames>" + frames +
         "</Cinema></Cinemas>";
}

class CinemaFrames : public authoring_test::AuthoringPack {
 protected:
  void SetUp() override {
    AuthoringPack::SetUp();
    write(xml("cinema_en.xml"), choiceTable(""));
    write(xml("cinema.xml"), choiceTable("zh"));
    view = open("EditCinemaView")->getComponent<EditCinemaView>();
    ASSERT_TRUE(run("tap EditCinemaView/List/Scroll/m_CinemaContent/7/Button\ntap EditCinemaView/m_cinemaView/tabFrames"));
  }
  const TalkCopy& talk(size_t f, size_t t) const { return view->m_tempCinema.m_frames[f].m_talks[t]; }
  size_t rowCount(const std::string& content) const {
    size_t n = 0;
    engine::GameObject* go = engine::Scene::current().findPath(content.substr(0, content.size() - 1));
    for (size_t i = 0; go && i < go->childCount(); ++i) n += !go->child(i)->isDestroyQueued();
    return n;
  }

  EditCinemaView* view = nullptr;
};

TEST_F(CinemaFrames, OpeningShowsTheTalksOfFrame0Only) {
  EXPECT_EQ(rowCount(kFrames), 4u);
  EXPECT_EQ(rowCount(kTalks), 2u);
  EXPECT_EQ(shown(kTalks + "1/Panel/Panel/2/InputField"), "3");
  EXPECT_EQ(shown(kTalks + "1/Panel/Panel/0/zh/InputField"), "zhA");
}

TEST_F(CinemaFrames, AFrameInsertedAfterFrame1TakesTheTargetsAlong) {
  ASSERT_TRUE(run("tap " + kFrames + "1/add"));
  ASSERT_EQ(view->m_tempCinema.m_frames.size(), 5u);
  for (size_t f = 0; f < 5; ++f) EXPECT_EQ(view->m_tempCinema.m_frames[f].m_Id, static_cast<int>(f));
  // The choice still leads to the frames it led to, now 1, 3 and 4.
  EXPECT_EQ(talk(0, 1).m_toFrameIdx.get(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(talk(0, 0).m_toFrameIdx.get(), std::vector<int>{0});
  EXPECT_EQ(talk(3, 0).m_toFrameIdx.get(), std::vector<int>{3});
  EXPECT_EQ(talk(2, 0).m_content.get(), std::vector<std::string>{""});
  EXPECT_EQ(view->m_tempCinema.m_startFrame, 0);
  // Until the copy is saved the table keeps its own frames and targets.
  ASSERT_TRUE(run("tap EditCinemaView/Top/btnClose"));
  const auto table = view->m_tables->english(7);
  EXPECT_EQ(table->m_frames.size(), 4u);
  EXPECT_EQ(table->m_frames[0].m_talks[1].m_toFrameIdx, (std::vector<int>{1, 2, 3}));
}

TEST_F(CinemaFrames, AFrameATalkLeadsToStays) {
  ASSERT_TRUE(run("tap " + kFrames + "2/del"));
  EXPECT_EQ(view->m_tempCinema.m_frames.size(), 4u);
  EXPECT_TRUE(toasted("EditCinemaView", "有对话跳转到这一帧"));
  // Led elsewhere first, it goes, and the targets behind it follow.
  type(kTalks + "1/Panel/Panel/1/InputField", "1");
  ASSERT_TRUE(run("tap " + kFrames + "2/del"));
  ASSERT_EQ(view->m_tempCinema.m_frames.size(), 3u);
  EXPECT_EQ(talk(0, 1).m_toFrameIdx.get(), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(talk(2, 0).m_content.get(), std::vector<std::string>{"end 3"});
}

TEST_F(CinemaFrames, AJumpComesBackOnce) {
  type(kTalks + "0/Panel/Panel/0/InputField", "3");
  ASSERT_TRUE(run("tap " + kTalks + "0/Panel/Panel/0/go"));
  EXPECT_EQ(view->curFrameIndex, 3);
  EXPECT_EQ(shown(kTalks + "0/Panel/Panel/0"), "end 3");
  ASSERT_TRUE(run("tap " + kPanel + "btnReturn"));
  EXPECT_EQ(view->curFrameIndex, 0);
  EXPECT_EQ(rowCount(kTalks), 2u);
  ASSERT_TRUE(run("tap " + kPanel + "btnReturn"));
  EXPECT_EQ(view->curFrameIndex, 0);
  EXPECT_EQ(view->lastFranmeInde, -99);
}

TEST_F(CinemaFrames, AddingLinesGrowsEveryListOfTheTalk) {
  ASSERT_TRUE(run("tap " + kTalks + "0/addSele"));
  EXPECT_EQ(talk(0, 0).m_content.get(), (std::vector<std::string>{"Which way?", ""}));
  EXPECT_EQ(talk(0, 0).m_toFrameIdx.get(), (std::vector<int>{0, 0}));
  EXPECT_EQ(talk(0, 0).m_requestGoodReputation.get(), (std::vector<int>{0, 0}));
  EXPECT_EQ(talk(0, 0).m_requestBadReputation.get(), (std::vector<int>{0, 0}));
  ASSERT_TRUE(run("tap " + kTalks + "0/addSele"));
  EXPECT_EQ(talk(0, 0).m_requestGoodReputation.get(), (std::vector<int>{0, 0, 0}));
  // The choice of three, whose requirement lists are empty, gets [0, 0]; its new line's fields
  // store nothing past them.
  ASSERT_TRUE(run("tap " + kTalks + "1/addSele"));
  EXPECT_EQ(talk(0, 1).m_content.size(), 4u);
  EXPECT_EQ(talk(0, 1).m_requestBadReputation.get(), (std::vector<int>{0, 0}));
  type(kTalks + "1/Panel/Panel/3/bad/InputField", "4");
  EXPECT_EQ(talk(0, 1).m_requestBadReputation.get(), (std::vector<int>{0, 0}));
  type(kTalks + "1/Panel/Panel/3", "D");
  EXPECT_EQ(talk(0, 1).m_content[3], "D");
  ASSERT_TRUE(run("tap " + kTalks + "1/delSele"));
  EXPECT_EQ(talk(0, 1).m_content.size(), 3u);
  EXPECT_EQ(talk(0, 1).m_requestBadReputation.get(), std::vector<int>{0});
  // A one-line talk keeps its line.
  ASSERT_TRUE(run("tap " + kFrames + "1/go\ntap " + kTalks + "0/delSele"));
  EXPECT_EQ(talk(1, 0).m_content.size(), 1u);
}

TEST_F(CinemaFrames, WordsReachTheTablesAtOnceAndEverythingElseWithTheSave) {
  // A word typed into a line changes the table at once (the copy shares its lists)...
  type(kTalks + "0/Panel/Panel/0", "Left or right?");
  type(kTalks + "0/Panel/Panel/0/zh/InputField", "左还是右？");
  EXPECT_EQ(view->m_tables->english(7)->m_frames[0].m_talks[0].m_content[0], "Left or right?");
  EXPECT_EQ(view->m_tables->chinese(7)->m_frames[0].m_talks[0].m_content[0], "左还是右？");
  // ... the event and the speaker with the save: option i of the event is event i - 1, a
  // speaker brings his portrait.
  ASSERT_TRUE(run("pick " + kFrames + "0/shop/Dropdown 1"));
  EXPECT_EQ(view->m_tempCinema.m_frames[0].m_eventId, 0);
  const auto& names = view->m_currRoleName;
  const int zhujue = static_cast<int>(std::find(names.begin(), names.end(), "zhujue") - names.begin());
  ASSERT_TRUE(run("pick " + kTalks + "0/name/Dropdown " + std::to_string(zhujue)));
  EXPECT_EQ(talk(0, 0).m_icon, "ui/head/zhujue");
  // A new speaker joins the dropdowns, and the copy keeps what was edited.
  ASSERT_TRUE(run("tap EditCinemaView/Top/btnSpeakers"));
  type("EditCinemaView/addImage/add_name", "ferryman");
  type("EditCinemaView/addImage/add_icon", "ui/head/sailor");
  ASSERT_TRUE(run("tap EditCinemaView/addImage/btnAdd"));
  EXPECT_EQ(talk(0, 0).m_name, "zhujue");
  auto* dropdown = engine::Scene::current().findPath(kTalks + "1/name/Dropdown")->getComponent<engine::ui::Dropdown>();
  EXPECT_EQ(dropdown->options().back(), "ferryman");
  // An empty Chinese line takes the English words.
  type(kTalks + "1/Panel/Panel/1/zh/InputField", "");
  // The start frame, typed above the panels, and a frame's note go with the save too.
  type("EditCinemaView/m_cinemaView/ju_frame", "2");
  type(kFrames + "1/des/InputField", "the left way");
  ASSERT_TRUE(run("tap EditCinemaView/Top/btnSave\ntap EditCinemaView/Top/btnClose"));
  const auto en = view->m_tables->english(7);
  const auto zh = view->m_tables->chinese(7);
  EXPECT_EQ(en->m_frames[0].m_eventId, 0);
  EXPECT_EQ(zh->m_frames[0].m_eventId, 0);
  EXPECT_EQ(zh->m_frames[0].m_talks[0].m_name, "zhujue");
  EXPECT_EQ(zh->m_frames[0].m_talks[1].m_content, (std::vector<std::string>{"zhA", "B", "zhC"}));
  EXPECT_EQ(en->m_startFrame, 2);
  EXPECT_EQ(zh->m_startFrame, 2);
  // The note is still there for the editor's next session, which reads the exported file.
  ASSERT_TRUE(view->m_tables->save());
  for (const char* file : {"cinema_en.xml", "cinema.xml"}) {
    CinemaTableFile again(xml(file));
    ASSERT_TRUE(again.load());
    EXPECT_EQ((*again.table().find(7))->m_frames[1].m_des, "the left way") << file;
  }
}

TEST_F(CinemaFrames, EverythingButTheWordsReachesBothTablesAtOnce) {
  const auto en = view->m_tables->english(7);
  const auto zh = view->m_tables->chinese(7);
  type(kTalks + "1/Panel/Panel/2/InputField", "1");
  EXPECT_EQ(en->m_frames[0].m_talks[1].m_toFrameIdx, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(zh->m_frames[0].m_talks[1].m_toFrameIdx, (std::vector<int>{1, 2, 1}));
  // A line whose Chinese words are taken away speaks the English ones in the Chinese table too.
  type(kTalks + "1/Panel/Panel/0/zh/InputField", "");
  EXPECT_EQ(zh->m_frames[0].m_talks[1].m_content[0], "A");
  type(kTalks + "1/Panel/Panel/0", "Left");
  EXPECT_EQ(en->m_frames[0].m_talks[1].m_content[0], "Left");
  EXPECT_EQ(zh->m_frames[0].m_talks[1].m_content[0], "Left");
  EXPECT_EQ(zh->m_frames[0].m_talks[1].m_content[1], "zhB");
}

}  // namespace
