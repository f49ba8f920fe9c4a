/*
 * Checks how a task table survives being written to bytes and read again. Tests fill a table in
 * memory, pass it through the writer and the reader, and compare what comes back: the entry order,
 * the class of each task's data, null against empty lists, and raw enum numbers. Further tests
 * feed the reader bytes it must refuse and the writer a table it must refuse. One looks inside the
 * bytes for the class names, since a round trip alone would not notice both sides agreeing on a
 * wrong name.
 */
#include "framework/common/task_table.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/nrbf/dictionary_codec.hpp"
#include "engine/nrbf/serialize.hpp"

using namespace vorn::Common;

namespace {

// Stamps the task's id into its data as well, so the two ids agree as the round trip later
// expects. The data may be null, for kinds that carry none.
std::shared_ptr<TaskData> task(int id, vorn::taskTarget_Type type, std::shared_ptr<taskTypeData> data) {
  auto t = std::make_shared<TaskData>();
  t->m_Id = id;
  t->m_name = "Task " + std::to_string(id);
  t->m_type = type;
  t->m_data = std::move(data);
  if (t->m_data) t->m_data->m_taskId = id;
  return t;
}

TaskTable roundTrip(const TaskTable& tasks) { return readTaskTable(writeTaskTable(tasks), "data/td.dt"); }

}  // namespace

// The ids go in as 8, 1, 9, 3 so that a reader or writer that sorts by key is caught.
TEST(TaskTable, EveryTargetKindReadsBackAsItsClass) {
  auto kill = std::make_shared<taskKillData>();
  kill->m_killNum = {3, 1};
  kill->m_killMonster = {"Wolf", "Bear"};
  auto collect = std::make_shared<taskCollectData>();
  collect->m_materialIdx = {1, 8};
  collect->m_materialNum = {3, 1};
  auto power = std::make_shared<taskPowerData>();
  power->m_targetPower = 150;
  TaskTable tasks;
  tasks.tryAdd(8, task(8, vorn::taskTarget_Type_kill, kill));
  tasks.tryAdd(1, task(1, vorn::taskTarget_Type_collectOrProduct, collect));
  tasks.tryAdd(9, task(9, vorn::taskTarget_Type_addpower, power));
  tasks.tryAdd(3, task(3, vorn::taskTarget_Type_goTargetPos, nullptr));
  // Lists are filled in after insertion; find gives access to the stored shared pointer, so these
  // edits change the table's own task.
  tasks.find(8)->get()->m_childTaskIdxs = std::vector<int>{13};
  tasks.find(8)->get()->m_rewardIdxs = std::vector<int>{6, 16};
  tasks.find(8)->get()->m_rewardNums = std::vector<int>{2, 3};
  // An empty list, unlike the untouched m_childTaskIdxs of the same task, which has no value at
  // all. The two must stay distinct after reading.
  tasks.find(3)->get()->m_rewardIdxs = std::vector<int>{};
  tasks.find(3)->get()->m_nextTask = -1;
  tasks.find(3)->get()->m_isMianTask = false;

  TaskTable back = roundTrip(tasks);
  std::vector<int> order;
  for (auto& [id, t] : back) order.push_back(id);
  EXPECT_EQ(order, (std::vector<int>{8, 1, 9, 3}));  // the table's order, not sorted

  // The cast gives null when the reader built another class, so the assertion has to stop the test
  // before k is used.
  auto* k = dynamic_cast<taskKillData*>(back.find(8)->get()->m_data.get());
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->m_killMonster, (std::vector<std::string>{"Wolf", "Bear"}));
  EXPECT_EQ(k->m_killNum, (std::vector<int>{3, 1}));
  EXPECT_EQ(k->m_taskId, 8);
  EXPECT_EQ(back.find(8)->get()->m_childTaskIdxs, (std::vector<int>{13}));
  EXPECT_EQ(back.find(8)->get()->m_type, vorn::taskTarget_Type_kill);
  EXPECT_EQ(dynamic_cast<taskCollectData*>(back.find(1)->get()->m_data.get())->m_materialNum, (std::vector<int>{3, 1}));
  EXPECT_EQ(dynamic_cast<taskPowerData*>(back.find(9)->get()->m_data.get())->m_targetPower, 150);

  const TaskData& goTo = **back.find(3);
  EXPECT_EQ(goTo.m_data, nullptr);
  EXPECT_FALSE(goTo.m_childTaskIdxs.has_value());  // never had a child: still null
  ASSERT_TRUE(goTo.m_rewardIdxs.has_value());      // emptied: still a list
  EXPECT_TRUE(goTo.m_rewardIdxs->empty());
  EXPECT_EQ(goTo.m_nextTask, -1);
  EXPECT_FALSE(goTo.m_isMianTask);
  EXPECT_EQ(goTo.m_name, "Task 3");
}

TEST(TaskTable, EmptyTableAndNoneKind) {
  EXPECT_EQ(roundTrip(TaskTable{}).size(), 0u);
  TaskTable tasks;
  tasks.tryAdd(0, task(0, vorn::taskTarget_Type_none, nullptr));
  EXPECT_EQ(roundTrip(tasks).find(0)->get()->m_type, vorn::taskTarget_Type_none);
}

TEST(TaskTable, BytesThatAreNoTaskMapAreAFatalError) {
  std::map<int, int> numbers{{1, 2}};
  auto other = engine::nrbf::serialize(numbers);
  ASSERT_TRUE(other);
  // Well-formed data of another type, four stray bytes, and no bytes at all; a valid table missing
  // its last byte joins them below.
  std::vector<std::vector<std::uint8_t>> inputs = {*other, {0, 1, 2, 3}, {}};
  auto good = writeTaskTable(TaskTable{});
  inputs.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 1));  // cut short
  for (const auto& bytes : inputs) {
    try {
      readTaskTable(bytes, "data/td.dt");
      ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
    } catch (const DataLoadError& e) {
      // The path handed to the reader must come back in the error. An exception of another type is
      // not caught here and fails the test.
      EXPECT_EQ(e.error().file, "data/td.dt");
    }
  }
}

TEST(TaskTable, ANullTaskIsNotWritten) {
  TaskTable tasks;
  tasks.tryAdd(4, nullptr);
  EXPECT_THROW(writeTaskTable(tasks), std::runtime_error);
}

// The task file names its classes in full, under the one library of the game.
TEST(TaskTable, ClassNamesAreTheFullNames) {
  TaskTable tasks;
  tasks.tryAdd(8, task(8, vorn::taskTarget_Type_kill, std::make_shared<taskKillData>()));
  auto bytes = writeTaskTable(tasks);
  // The bytes are copied by range, so zero bytes inside them do not end the text early.
  std::string text(bytes.begin(), bytes.end());
  for (const char* name : {"vorn.Common.TaskData", "vorn.Common.taskKillData", "vorn.taskTarget_Type", "Assembly-CSharp"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

// A file may hold a target kind this game does not name (a newer editor's, a damaged byte): it
// reads as that number and writes back unchanged, and no task screen counts it as a known kind.
TEST(TaskTable, AnUnnamedTargetKindReadsAndWritesAsItsNumber) {
  TaskTable tasks;
  // The value needs all four bytes: a reader keeping just the lowest one would return 1.
  tasks.tryAdd(4, task(4, static_cast<vorn::taskTarget_Type>(0x10000001), nullptr));
  TaskTable back = roundTrip(tasks);
  EXPECT_EQ(static_cast<int32_t>(back.find(4)->get()->m_type), 0x10000001);
  EXPECT_EQ(writeTaskTable(back), writeTaskTable(tasks));
}
