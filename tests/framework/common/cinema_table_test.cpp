/*
 * Feeds small cinema tables, built as XML text, to readCinemaTable and checks the records and the
 * errors that come out; then edits cinema records directly in memory. A complete set of attributes
 * for the talk, frame and cinema elements serves as the base, and a test states just its
 * differences as Changes, where nullopt leaves an attribute out. The talk tests go through talkOf,
 * which reads a whole table to get at one entry.
 */
#include <gtest/gtest.h>

#include "framework/common/action_cinema_data.hpp"
#include "framework/common/table_readers.hpp"
#include "table_fixture.hpp"

using namespace vorn::Common;
using table_fixture::Changes;
using table_fixture::element;

namespace {

// A plain line: one piece of content, no task to complete or receive, and empty lists. Both task
// ids are present because a line must have them.
const table_fixture::Attrs kTalk = {{"id", "0"},           {"name", "zhujue"},     {"icon", "ui/head/zhujue"},
                                    {"content", "Hello"},  {"compeletTaskIdx", "-1"}, {"receiveTaskIdx", "-1"},
                                    {"selectedframes", ""}, {"needreputation", ""}, {"needBadreputation", ""}};
const table_fixture::Attrs kFrame = {{"id", "0"},           {"addreputation", "2"}, {"addBadreputation", "1"},
                                     {"removeItemIdx", "12"}, {"removeItemNum", "-3"}, {"startFrameEvent", "-1"},
                                     {"description", "note"}};
const table_fixture::Attrs kCinema = {{"id", "7"},
                                      {"startFrame", "0"},
                                      {"peopleNum", "2"},
                                      {"compeletTaskIdx", "4"},
                                      {"receiveTaskIdx", "-1"}};

// Puts the talks into a single frame of a single cinema; the second argument changes the
// attributes of the Cinema element alone.
std::string table(const std::string& talks, const Changes& cinema = {}) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><Cinemas>" +
         element("Cinema", kCinema, cinema, element("CinemaFrames", kFrame, {}, talks)) + "</Cinemas>";
}

// Returns a copy, since the table ends with this function. The id 7 is the one in kCinema, and
// at() throws if the frame or the talk is missing.
TalkMsg talkOf(const Changes& changes) {
  CinemaTable t;
  readCinemaTable(t, table(element("TalkMsg", kTalk, changes)), "xmlData/cinema_en");
  return (*t.find(7))->m_frames.at(0).m_talks.at(0);
}

}  // namespace

TEST(CinemaTable, GoodTable) {
  CinemaTable t;
  readCinemaTable(t, table(element("TalkMsg", kTalk) + element("TalkMsg", kTalk, {{"id", "1"}})), "xmlData/cinema_en");
  const CinemaData& c = **t.find(7);
  EXPECT_EQ(c.m_compeletTarkIdx, 4);
  EXPECT_EQ(c.m_receiveTaskIdx, -1);
  EXPECT_EQ(c.m_talkPeopleNum, 2);
  ASSERT_EQ(c.m_frames.size(), 1u);
  const CinemaFrame& f = c.m_frames[0];
  EXPECT_EQ(f.m_removeItemIdx, 12);
  EXPECT_EQ(f.m_removeItemNum, -3);
  EXPECT_EQ(f.m_des, "");  // the author's note is not read
  // Nothing in kFrame sets this, so the default of -1 remains.
  EXPECT_EQ(f.m_getItemIdx, -1);
  ASSERT_EQ(f.m_talks.size(), 2u);
  EXPECT_EQ(f.m_talks[1].m_id, 1);
}

TEST(CinemaTable, TalkEntries) {
  struct Case {
    const char* what;
    Changes changes;
    std::vector<std::string> content;
    int complete, receive;
    std::vector<int> targets, good, bad;
  };
  // Content is split at each "|", and more than one piece makes it a choice. A line keeps its task
  // ids, while a choice ends up with -1 for both, whether they were given or left out. An empty
  // selectedframes gives the single target 0, but an empty reputation list stays empty.
  std::vector<Case> cases = {
      {"a line completing task 12", {{"compeletTaskIdx", "12"}}, {"Hello"}, 12, -1, {0}, {}, {}},
      {"a line handing over task 3", {{"receiveTaskIdx", "3"}}, {"Hello"}, -1, 3, {0}, {}, {}},
      {"a choice ignores the task ids",
       {{"content", "Yes|No"}, {"compeletTaskIdx", "12"}, {"selectedframes", "3,4"}, {"needreputation", "5,0"}},
       {"Yes", "No"}, -1, -1, {3, 4}, {5, 0}, {}},
      {"a choice needs no task ids",
       {{"content", "Yes|No"}, {"compeletTaskIdx", std::nullopt}, {"receiveTaskIdx", std::nullopt}},
       {"Yes", "No"}, -1, -1, {0}, {}, {}},
      {"an empty content is one empty line", {{"content", ""}}, {""}, -1, -1, {0}, {}, {}},
      {"empty pieces of a choice are kept", {{"content", "a||b"}, {"needBadreputation", "0,0,9"}},
       {"a", "", "b"}, -1, -1, {0}, {}, {0, 0, 9}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TalkMsg talk = talkOf(c.changes);
    EXPECT_EQ(talk.m_content, c.content);
    EXPECT_EQ(talk.m_compeletTaskIdx, c.complete);
    EXPECT_EQ(talk.receiveTaskIdx, c.receive);
    EXPECT_EQ(talk.m_toFrameIdx, c.targets);
    EXPECT_EQ(talk.m_requestGoodReputation, c.good);
    EXPECT_EQ(talk.m_requestBadReputation, c.bad);
  }
}

TEST(CinemaTable, Errors) {
  struct Case {
    const char* what;
    std::string xml;
    std::string attribute;
  };
  // A choice drops its task ids, yet one that is present must still be a number. A list may be
  // empty as a whole, but "1," has an empty second entry and is refused. Failures that belong to
  // no single attribute, such as unreadable XML, report an empty name.
  std::vector<Case> cases = {
      {"a line without compeletTaskIdx", table(element("TalkMsg", kTalk, {{"compeletTaskIdx", std::nullopt}})),
       "compeletTaskIdx"},
      {"a choice with a task id that is not a number",
       table(element("TalkMsg", kTalk, {{"content", "a|b"}, {"receiveTaskIdx", "x"}})), "receiveTaskIdx"},
      {"an empty entry in a list", table(element("TalkMsg", kTalk, {{"content", "a|b"}, {"selectedframes", "1,"}})),
       "selectedframes"},
      {"missing needBadreputation", table(element("TalkMsg", kTalk, {{"needBadreputation", std::nullopt}})),
       "needBadreputation"},
      {"a cinema without peopleNum", table("", {{"peopleNum", std::nullopt}}), "peopleNum"},
      {"no Cinemas element", "<Cinema/>", ""},
      {"unreadable XML", "<Cinemas><Cinema>", ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    CinemaTable t;
    try {
      readCinemaTable(t, c.xml, "xmlData/cinema_en");
      // Records a failure without throwing, so the catch below does not take it for the expected
      // error and the size check still runs.
      ADD_FAILURE() << "no error";
    } catch (const DataLoadError& e) {
      EXPECT_EQ(e.error().attribute, c.attribute);
      EXPECT_EQ(e.error().file, "xmlData/cinema_en");
    }
    EXPECT_EQ(t.size(), 0u);  // the failing cinema is not added
  }
}

TEST(CinemaTable, RepeatedIdKeepsTheFirst) {
  std::string one = element("Cinema", kCinema);
  CinemaTable t;
  // The first cinema is already in the table when the second one with id 7 throws, and it stays
  // there.
  EXPECT_THROW(readCinemaTable(t, "<Cinemas>" + one + one + "</Cinemas>", "xmlData/cinema_en"), DataLoadError);
  EXPECT_EQ(t.size(), 1u);
}

TEST(CinemaRecords, AddAndRemoveFramesAndTalks) {
  CinemaData c;
  c.addFrames(0);
  c.addFrames(1);
  c.m_frames[0].m_Goodreputation = 5;
  // Inserts before the others: the frame marked with 5 moves from index 0 to 1, and the ids are
  // dealt out anew to match the positions.
  c.addFrames(0);
  ASSERT_EQ(c.m_frames.size(), 3u);
  EXPECT_EQ(c.m_frames[0].m_Goodreputation, 0);
  EXPECT_EQ(c.m_frames[1].m_Goodreputation, 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.m_frames[static_cast<size_t>(i)].m_Id, i);
  // A new frame comes with one talk that has no content and leads to frame 0.
  ASSERT_EQ(c.m_frames[0].m_talks.size(), 1u);
  EXPECT_TRUE(c.m_frames[0].m_talks[0].m_content.empty());
  EXPECT_EQ(c.m_frames[0].m_talks[0].m_toFrameIdx, (std::vector<int>{0}));

  // Takes the frame itself, where the call further down takes an index. The last frame moves up
  // and its id goes from 2 to 1.
  c.removeFrames(c.m_frames[1]);
  ASSERT_EQ(c.m_frames.size(), 2u);
  EXPECT_EQ(c.m_frames[1].m_Id, 1);
  c.removeFrames(9);  // out of range: nothing
  EXPECT_EQ(c.m_frames.size(), 2u);

  CinemaFrame& f = c.m_frames[0];
  f.addMsg(1);
  f.addMsg(0);
  // One talk from the new frame and two added ones make three, so index 2 is the last. Removing
  // the first moves it to index 1, and its id follows.
  f.m_talks[2].m_name = "last";
  f.removeMsg(0);
  ASSERT_EQ(f.m_talks.size(), 2u);
  EXPECT_EQ(f.m_talks[1].m_name, "last");
  EXPECT_EQ(f.m_talks[1].m_id, 1);
}

TEST(ActionCinemaRecords, CloneSharesTheParameters) {
  ActionCinemaData a;
  EXPECT_EQ(a.m_nextIdx, -1);
  EXPECT_EQ(a.m_type, ActionCinema_Type_move);
  a.m_param = std::make_shared<ActionCinemaParam>();
  EXPECT_FLOAT_EQ(a.m_param->m_rotate, -1.0f);
  a.m_nextIdx = 3;
  // Copies the plain fields but keeps the same m_param pointer: the new m_nextIdx stays with b,
  // while the 7 written through b also shows in a.
  ActionCinemaData b = a.clone();
  b.m_nextIdx = 4;
  b.m_param->m_intValue = 7;
  EXPECT_EQ(a.m_nextIdx, 3);
  EXPECT_EQ(a.m_param->m_intValue, 7);
}
