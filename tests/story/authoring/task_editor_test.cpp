// The task editor on the game's task table: the tree, the form checked whole before it stores,
// deleting over any shape of child lists, and the export of the three files it writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/task_table.hpp"
#include "framework/core/global.hpp"
#include "story/authoring/edit_task_view.hpp"
#include "tests/story/authoring/authoring_pack.hpp"
#include "tools/task-export/task_source.hpp"

namespace {

using vorn::Common::GameData;
using vorn::Common::TaskData;

const std::string kView = "EditTask/";
// The slash at the end lets a test append a cell's name, as in kTree + "3/addchild".
const std::string kTree = "EditTaskView/Tree/Scroll/m_scrollContent/";
const std::string kForm = "EditTaskView/m_addTaskPanel/";

// One row stands outside the script's block and one inside it. The number in a key is the task id
// plus 1000, so key_1100 belongs to task 100 and the export test looks for task 101 under
// key_1101.
const char* kTexts =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Msg>\n"
    "  <Item id=\"key_1000_m_name\" content_en=\"Old\" content_cht=\"旧\" content_ch=\"旧\"/>\n"
    "  <!-- Story: the chapters (scripts/make-story-content.py; tasks 100-199, cinemas 200-299) -->\n"
    "  <Item id=\"key_1100_m_name\" content_en=\"Scripted\" content_cht=\"脚本\" content_ch=\"脚本\"/>\n"
    "  <!-- Story: end of the chapters -->\n"
    "</Msg>\n";

class TaskEditor : public authoring_test::AuthoringPack {
 protected:
  void SetUp() override {
    AuthoringPack::SetUp();
    // The export goes below this folder, which is why the export test finds td.dt inside the pack
    // and not among the game's own assets.
    vorn::Global::StreamingAssetsPath = (pack / "StreamingAssets").string() + "/";
    write(xml("msgTask.xml"), kTexts);
  }
  // Stores a task straight in the game's table, without the form and its checks. The tests call it
  // before openEditor, so the tree is built from a table that already holds the tasks.
  std::shared_ptr<TaskData> task(int id, vorn::taskTarget_Type kind = vorn::taskTarget_Type_goTargetPos,
                                 std::optional<std::vector<int>> children = std::nullopt) {
    auto t = std::make_shared<TaskData>();
    t->m_Id = id;
    t->m_name = "task " + std::to_string(id);
    t->m_type = kind;
    t->m_nextTask = -1;
    t->m_childTaskIdxs = children;
    // Only a kill task gets data here; the other kinds keep a null m_data. The monsters and their
    // counts are parallel lists, one count per monster.
    if (kind == vorn::taskTarget_Type_kill) {
      auto kill = std::make_shared<vorn::Common::taskKillData>();
      kill->m_killMonster = {"wolf"};
      kill->m_killNum = {2};
      kill->m_taskId = id;
      t->m_data = kill;
    }
    GameData::m_taskData.set(id, t);
    return t;
  }
  // Sets view, which formShown and the tests dereference, so this has to come before them.
  void openEditor() { view = open("EditTaskView")->getComponent<EditTaskView>(); }
  // Returns the cell names in tree order. A cell queued for destruction is still among the
  // children until it is really removed, so it is skipped; otherwise a just deleted task would
  // seem to be there still.
  std::vector<std::string> cells() const {
    std::vector<std::string> out;
    // The path is looked up without its closing slash. If the content is not found, the loop does
    // not run and the list is empty.
    engine::GameObject* content = engine::Scene::current().findPath(kTree.substr(0, kTree.size() - 1));
    for (size_t i = 0; content && i < content->childCount(); ++i)
      if (!content->child(i)->isDestroyQueued()) out.push_back(content->child(i)->name());
    return out;
  }
  bool formShown() const { return view->m_addTaskPanel->activeSelf(); }
  // Without a parent cell the button for main tasks is tapped, otherwise the child button of that
  // cell. A failed ASSERT only leaves this helper, so the calling test goes on to its own checks.
  void newTask(const std::string& name, const std::string& parentCell = "") {
    ASSERT_TRUE(run(parentCell.empty() ? "tap EditTaskView/Top/btnAddMainTask" : "tap " + kTree + parentCell + "/addchild"));
    type(kForm + "m_nameInput", name);
    ASSERT_TRUE(run("tap " + kForm + "btnSave"));
  }

  EditTaskView* view = nullptr;
};

TEST_F(TaskEditor, NewTasksOfAnEmptyTableGetIds0And1) {
  openEditor();
  newTask("first");
  newTask("second");
  EXPECT_EQ(cells(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ((*GameData::m_taskData.find(1))->m_name, "second");
  EXPECT_TRUE((*GameData::m_taskData.find(0))->isMianTask());
}

// Task 3 already has child 4, so the new task, which gets id 5, must be appended to make {4, 5}
// and not replace the list.
TEST_F(TaskEditor, AChildStandsUnderItsParentAndEndsItsChildList) {
  for (int id : {0, 1, 2}) task(id);
  task(3, vorn::taskTarget_Type_goTargetPos, std::vector<int>{4});
  task(4);
  openEditor();
  newTask("child", "3");
  EXPECT_EQ(cells(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  const auto child = *GameData::m_taskData.find(5);
  EXPECT_EQ(child->m_parentIdx, 3);
  EXPECT_FALSE(child->m_isMianTask);
  EXPECT_EQ(*(*GameData::m_taskData.find(3))->m_childTaskIdxs, (std::vector<int>{4, 5}));
  // The child's own cell has no child button: the tree is two levels deep.
  EXPECT_EQ(engine::Scene::current().findPath(kTree + "5/addchild"), nullptr);
}

TEST_F(TaskEditor, FoldingHidesAndShowsTheChildren) {
  task(1, vorn::taskTarget_Type_goTargetPos, std::vector<int>{2, 3});
  task(2);
  task(3);
  openEditor();
  // Looked up once and used after both taps, so folding has to keep the parent's cell and not
  // build it anew.
  engine::GameObject* flag = engine::Scene::current().findPath(kTree + "1/TextFlag");
  // The arrow turns in place, in its cell's corner, however it points.
  auto arrowInItsCell = [&] {
    // Frames run before the positions are read, so that they are taken after the tap has had its
    // effect.
    frames();
    const engine::Vec2 centre = flag->getComponent<engine::ui::RectTransform>()->worldCenter();
    const auto* cell = engine::Scene::current().findPath(kTree + "1")->getComponent<engine::ui::RectTransform>();
    engine::Vec2 corners[4];
    cell->worldCorners(corners);
    // The centre must lie strictly inside a 60 by 60 square at the cell's top left corner, with y
    // growing upwards. For a left edge at 100 and a top edge at 500, x has to be between 100 and
    // 160 and y between 440 and 500.
    return centre.x > corners[0].x && centre.x < corners[0].x + 60 && centre.y < corners[1].y &&
           centre.y > corners[1].y - 60;
  };
  EXPECT_TRUE(arrowInItsCell());
  ASSERT_TRUE(run("tap " + kTree + "1"));
  // Folded cells are inactive, not destroyed, so they can still be found by path; a destroyed one
  // would give a null pointer here.
  EXPECT_FALSE(engine::Scene::current().findPath(kTree + "2")->activeSelf());
  EXPECT_FALSE(engine::Scene::current().findPath(kTree + "3")->activeSelf());
  EXPECT_FLOAT_EQ(flag->transform().localRotation(), -90);
  EXPECT_TRUE(arrowInItsCell());
  ASSERT_TRUE(run("tap " + kTree + "1"));
  EXPECT_TRUE(engine::Scene::current().findPath(kTree + "3")->activeSelf());
  EXPECT_FLOAT_EQ(flag->transform().localRotation(), 90);
  EXPECT_TRUE(arrowInItsCell());
}

TEST_F(TaskEditor, DeletingAParentTakesItsChildrenAlongEvenOverACycle) {
  task(1, vorn::taskTarget_Type_goTargetPos, std::vector<int>{5, 6});
  task(5);
  task(6);
  // Four tasks whose child lists go round.
  task(10, vorn::taskTarget_Type_goTargetPos, std::vector<int>{11});
  // With the task above, the lists run 10, 11, 12, 13 and back to 10, so following them without
  // remembering the visited tasks would never end.
  task(11, vorn::taskTarget_Type_goTargetPos, std::vector<int>{12});
  task(12, vorn::taskTarget_Type_goTargetPos, std::vector<int>{13});
  task(13, vorn::taskTarget_Type_goTargetPos, std::vector<int>{10});
  task(20);
  openEditor();
  // Task 1 lists 5 and 6, so three cells go with one tap, while the ring and task 20 stay.
  ASSERT_TRUE(run("tap " + kTree + "1/btn_delt"));
  EXPECT_EQ(cells(), (std::vector<std::string>{"10", "11", "12", "13", "20"}));
  // Called directly, starting in the middle of the ring: from 12 the lists lead to 13, 10, 11 and
  // back to 12. All four must go, which leaves only task 20.
  view->DelteTask(12);
  EXPECT_EQ(GameData::m_taskData.size(), 1u);
  EXPECT_TRUE(GameData::m_taskData.contains(20));
}

TEST_F(TaskEditor, AKillTaskMadeAGoToTaskLosesItsKillData) {
  task(2, vorn::taskTarget_Type_kill);
  openEditor();
  ASSERT_TRUE(run("tap " + kTree + "2/Button"));
  EXPECT_EQ(shown(kForm + "m_taskKillData/m_killdataMonster"), "wolf");
  EXPECT_TRUE(view->m_taskKillData->activeSelf());
  // Option 4 is the go-to kind, as the saved type below confirms. The kill panel must disappear at
  // the pick, before anything is saved.
  ASSERT_TRUE(run("pick " + kForm + "m_typeDropdown 4"));
  EXPECT_FALSE(view->m_taskKillData->activeSelf());
  ASSERT_TRUE(run("tap " + kForm + "btnSave"));
  const auto saved = *GameData::m_taskData.find(2);
  EXPECT_EQ(saved->m_type, vorn::taskTarget_Type_goTargetPos);
  // The old kill data must not survive the change of kind, or the stored task would carry data
  // that does not belong to its type.
  EXPECT_EQ(saved->m_data, nullptr);
}

// One form that must be refused: the fields are typed in the order given, after the kind is
// picked, and the toast must show the refusal.
struct Refusal {
  const char* name;
  std::vector<std::pair<const char*, const char*>> fields;  // path below the form -> text
  int kind;                                                   // the kind dropdown's option
  const char* refusal;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

class TaskFormRefusal : public TaskEditor, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TaskFormRefusal, KeepsTheFormAsTyped) {
  const Refusal& r = GetParam();
  openEditor();
  ASSERT_TRUE(run("tap EditTaskView/Top/btnAddMainTask"));
  type(kForm + "m_nameInput", "typed");
  // The kind comes before the fields because some of them sit in a panel that belongs to one kind,
  // and the kill panel is hidden while another kind is picked.
  ASSERT_TRUE(run("pick " + kForm + "m_typeDropdown " + std::to_string(r.kind)));
  for (auto [path, text] : r.fields) type(kForm + path, text);
  ASSERT_TRUE(run("tap " + kForm + "btnSave"));
  EXPECT_TRUE(formShown());
  EXPECT_EQ(shown(kForm + "m_nameInput"), "typed");
  EXPECT_TRUE(toasted("EditTaskView", r.refusal));
  // The table was empty at the start, so a single stored task would show that the form saved
  // something before it had checked everything.
  EXPECT_TRUE(GameData::m_taskData.empty());
}

// Most of the cases set two lists of unequal length, such as rewards 6,8 against the single count
// 1. The last one blanks the cinema field, since an empty text is no integer. The names become
// part of the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Form, TaskFormRefusal,
    ::testing::Values(
        Refusal{"RewardsWithoutCounts", {{"m_reward", "6"}}, 4, "rewardnum is null"},
        Refusal{"MoreRewardsThanCounts", {{"m_reward", "6,8"}, {"m_rewardnum", "1"}}, 4, "数量不一致"},
        Refusal{"ARewardThatIsNoNumber", {{"m_reward", "6,x"}, {"m_rewardnum", "1,1"}}, 4, "不是整数"},
        Refusal{"MoreMonstersThanKills",
                {{"m_taskKillData/m_killdataMonster", "wolf,bear"}, {"m_taskKillData/m_killdataNum", "2"}}, 1,
                "数量不一致"},
        Refusal{"GoodsWithoutCounts", {{"m_taskCollectData/m_collectData", "6"}}, 2, "数量不一致"},
        Refusal{"NoCinema", {{"m_finishCinemaIdx", ""}}, 4, "不是整数"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TaskEditor, TheExportWritesTheTaskFileItsSourceAndTheTextsInBothLanguages) {
  task(0);
  // Id 100 lies in the range 100-199 that the comment in kTexts gives to the script, so this task
  // must be marked with its owner below, while task 0 must not.
  task(100);
  openEditor();
  ASSERT_TRUE(run("tap EditTaskView/Top/btnAddMainTask"));
  type(kForm + "m_nameInput", "Gather");
  type(kForm + "m_nameInputZh", "采集");
  // No Chinese description is typed, so that the export has to put the English one in its place.
  type(kForm + "m_desInput", "Bring wood.");
  type(kForm + "m_targetDescrib", "Collect 2");
  type(kForm + "m_targetDescribZh", "收集2个");
  ASSERT_TRUE(run("pick " + kForm + "m_typeDropdown 2"));
  type(kForm + "m_taskCollectData/m_collectData", "6");
  type(kForm + "m_taskCollectData/m_collectDataNum", "2");
  type(kForm + "m_reward", "8");
  type(kForm + "m_rewardnum", "3");
  // Two commands in one run, in this order: the export writes the table, so the form has to be
  // stored first.
  ASSERT_TRUE(run("tap " + kForm + "btnSave\ntap EditTaskView/Top/btnExport"));
  EXPECT_TRUE(toasted("EditTaskView", "导出成功!"));
  // The task file reads back as the table, and the source gives that file again.
  const std::string bytes = read(pack / "StreamingAssets" / "data" / "td.dt");
  const auto table = vorn::Common::readTaskTable(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "td.dt");
  ASSERT_EQ(table.size(), 3u);
  // With tasks 0 and 100 present the new one gets 101, one above the highest id, and not the free
  // id 1.
  const auto made = *table.find(101);
  EXPECT_EQ(made->m_name, "Gather");
  EXPECT_EQ(*made->m_rewardIdxs, std::vector<int>{8});
  const auto source = task_export::readTaskSource(read(pack / "tasks.json"));
  // Writing the parsed source must give the same bytes as the exported task file, so the two files
  // cannot disagree in anything the format stores.
  const auto again = vorn::Common::writeTaskTable(source);
  EXPECT_EQ(std::string(again.begin(), again.end()), bytes);
  // The texts: the new rows after the script's block, the block and its comments kept; empty
  // Chinese words take the English.
  const std::string texts = read(xml("msgTask.xml"));
  const size_t end = texts.find("<!-- Story: end of the chapters -->");
  const size_t row = texts.find("<Item id=\"key_1101_m_name\" content_en=\"Gather\" content_cht=\"采集\" content_ch=\"采集\"/>");
  // Both positions are checked before they are compared: npos is the largest size_t, so a missing
  // row would otherwise pass as standing after the block.
  ASSERT_NE(end, std::string::npos);
  ASSERT_NE(row, std::string::npos);
  EXPECT_GT(row, end);
  EXPECT_NE(texts.find("key_1101_m_describ\" content_en=\"Bring wood.\" content_cht=\"Bring wood.\""), std::string::npos);
  EXPECT_NE(texts.find("key_1101_m_targetDescrib\" content_en=\"Collect 2\" content_cht=\"收集2个\""), std::string::npos);
  EXPECT_NE(texts.find("key_1100_m_name\" content_en=\"Scripted\""), std::string::npos);
  // The tree marks the tasks a script makes.
  EXPECT_EQ(shown(kTree + "100/owner"), "by make-story-content.py");
  EXPECT_EQ(shown(kTree + "0/owner"), "");
}

TEST_F(TaskEditor, ExitReadsTheTableBackFromItsFile) {
  task(0);
  openEditor();
  // The export puts task 0 alone into the file, so that the exit has something to read back. The
  // task added afterwards exists only in memory and must be gone after the exit.
  ASSERT_TRUE(run("tap EditTaskView/Top/btnExport"));
  newTask("not exported");
  ASSERT_EQ(GameData::m_taskData.size(), 2u);
  ASSERT_TRUE(run("tap EditTaskView/Top/btnExit"));
  EXPECT_EQ(GameData::m_taskData.size(), 1u);
  EXPECT_TRUE(logged("keyExit"));
}

}  // namespace
