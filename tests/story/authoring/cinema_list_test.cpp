// The cinema editor's list driven by its row buttons: a table without gaps keeps its ids
// 0 .. count-1 by moving the ones behind an insert or a delete (and says so); a table with gaps,
// as every shipped one has, moves nothing.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "story/authoring/edit_cinema_view.hpp"
#include "tests/story/authoring/authoring_pack.hpp"

namespace {

using authoring_test::AuthoringPack;

const std::string kRows = "EditCinemaView/List/Scroll/m_CinemaContent/";

struct ListCase {
  const char* name;
  std::vector<int> ids;
  const char* button;  // "Button2" inserts after the row, "Button3" deletes it
  int row;
  std::vector<int> after;               // the ids in the list's order
  std::vector<std::string> firstLines;  // the line each cinema of `after` says ("" for a new one)
  const char* moved;                    // the toast that names the moves, "" for none
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class CinemaList : public AuthoringPack, public ::testing::WithParamInterface<ListCase> {};

class CinemaEditorList : public AuthoringPack {
 protected:
  // Cinemas 0, 1 and 2; the one of the row open, its people count typed as 7 and the save pressed.
  EditCinemaView* openAndSave(int row) {
    writeCinemas({0, 1, 2});
    auto* view = open("EditCinemaView")->getComponent<EditCinemaView>();
    EXPECT_TRUE(run("tap " + kRows + std::to_string(row) + "/Button"));
    type("EditCinemaView/m_cinemaView/ju_num", "7");
    EXPECT_TRUE(run("tap EditCinemaView/Top/btnSave"));
    return view;
  }
};

std::vector<int> listed() {
  std::vector<int> out;
  engine::GameObject* content = engine::Scene::current().findPath("EditCinemaView/List/Scroll/m_CinemaContent");
  for (size_t i = 0; content && i < content->childCount(); ++i)
    if (!content->child(i)->isDestroyQueued()) out.push_back(std::stoi(content->child(i)->name()));
  return out;
}

TEST_P(CinemaList, RowButtons) {
  const ListCase& c = GetParam();
  writeCinemas(c.ids);
  auto* view = open("EditCinemaView")->getComponent<EditCinemaView>();
  ASSERT_TRUE(run("tap " + kRows + std::to_string(c.row) + "/" + c.button));
  frames(40);  // the list is built again half a second later
  EXPECT_EQ(listed(), c.after);
  for (size_t i = 0; i < c.after.size(); ++i) {
    const auto cinema = view->m_tables->english(c.after[i]);
    ASSERT_TRUE(cinema);
    EXPECT_EQ(cinema->m_Idx, c.after[i]);
    EXPECT_EQ(cinema->m_frames[0].m_talks[0].m_content[0], c.firstLines[i]) << "cinema " << c.after[i];
    EXPECT_EQ(shown(kRows + std::to_string(c.after[i]) + "/id"), std::to_string(c.after[i]));
  }
  if (*c.moved) EXPECT_TRUE(toasted("EditCinemaView", c.moved));
  else EXPECT_FALSE(toasted("EditCinemaView", "Ids moved"));
  // The Chinese twin follows every change but the words.
  std::vector<int> chinese;
  for (int id : c.after) chinese.push_back(view->m_tables->chinese(id) ? id : -1);
  EXPECT_EQ(chinese, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, CinemaList,
    ::testing::Values(
        ListCase{"GapFreeInsertAfterRow0", {0, 1, 2}, "Button2", 0, {0, 1, 2, 3}, {"0.0", "", "1.0", "2.0"}, "1->2, 2->3"},
        ListCase{"GapFreeInsertAfterTheLast", {0, 1, 2}, "Button2", 2, {0, 1, 2, 3}, {"0.0", "1.0", "2.0", ""}, ""},
        ListCase{"GapFreeDeleteRow0", {0, 1, 2}, "Button3", 0, {0, 1}, {"1.0", "2.0"}, "1->0, 2->1"},
        ListCase{"GappedInsertTakesTheFirstFreeId", {0, 1, 4}, "Button2", 0, {0, 2, 1, 4}, {"0.0", "", "1.0", "4.0"}, ""},
        ListCase{"GappedInsertAfterTheLast", {0, 1, 4}, "Button2", 4, {0, 1, 4, 5}, {"0.0", "1.0", "4.0", ""}, ""},
        ListCase{"GappedDeleteLeavesAGap", {0, 1, 4}, "Button3", 1, {0, 4}, {"0.0", "4.0"}, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CinemaEditorList, AnInsertOpensTheNewCinemaWithOneEmptyLineAndNoTasks) {
  writeCinemas({0, 1, 4});
  auto* view = open("EditCinemaView")->getComponent<EditCinemaView>();
  ASSERT_TRUE(run("tap " + kRows + "4/Button2"));
  EXPECT_EQ(view->m_curIdx, 5);
  EXPECT_TRUE(view->m_cinemaView->activeSelf());
  EXPECT_EQ(shown("EditCinemaView/m_cinemaView/ju_id"), "5");
  // A new cinema's task fields are "none": the record's 0 would hand out the game's first task.
  EXPECT_EQ(shown("EditCinemaView/m_cinemaView/ju_CompletetaskId"), "-1");
  EXPECT_EQ(shown("EditCinemaView/m_cinemaView/ju_receiveTaskId"), "-1");
  const auto cinema = view->m_tables->english(5);
  ASSERT_EQ(cinema->m_frames.size(), 1u);
  EXPECT_EQ(cinema->m_frames[0].m_talks[0].m_content, std::vector<std::string>{""});
}

TEST_F(CinemaEditorList, ADeleteWhileACinemaIsOpenClosesItsCopyUnsaved) {
  auto* view = openAndSave(2);
  ASSERT_TRUE(run("tap " + kRows + "0/Button3"));
  EXPECT_FALSE(view->m_cinemaView->activeSelf());
  EXPECT_EQ(view->m_curIdx, -1);
  // Closing now writes nothing over the cinema that took id 2's place.
  ASSERT_TRUE(run("tap EditCinemaView/Top/btnClose"));
  frames(40);
  for (int id : {0, 1}) EXPECT_EQ(view->m_tables->english(id)->m_talkPeopleNum, 2) << id;
}

TEST_F(CinemaEditorList, ACloseForgetsTheCopySoALaterCloseWritesNothing) {
  auto* view = openAndSave(1);
  ASSERT_TRUE(run("tap EditCinemaView/Top/btnClose"));
  frames(40);
  EXPECT_EQ(view->m_tables->english(1)->m_talkPeopleNum, 7);
  // Row 0 goes, and the cinema of id 2 takes id 1: the close button, pressed again, leaves it.
  ASSERT_TRUE(run("tap " + kRows + "0/Button3"));
  frames(40);
  ASSERT_TRUE(run("tap EditCinemaView/Top/btnClose"));
  frames(40);
  const auto moved = view->m_tables->english(1);
  EXPECT_EQ(moved->m_frames[0].m_talks[0].m_content[0], "2.0");
  EXPECT_EQ(moved->m_talkPeopleNum, 2);
}

}  // namespace
