// The shipped story holds together: both cinema tables tell the same cinemas, every task and
// cinema a table or a map names exists, the cinemas the game's code names by id exist, and every
// task trigger, task check and action cut-scene placed on the maps loads without being refused.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <span>
#include <string>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/tiled/map_loader.hpp"
#include "framework/common/cinema_check.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/common/task_table.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "world/story/task_trigger.hpp"

namespace {

using vorn::Common::CinemaTable;
using vorn::Common::TaskTable;
using vorn::Common::TextTable;

// A file that cannot be opened gives an empty string and no error here.
std::string text(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class StoryContentTest : public ::testing::Test {
 protected:
  // Paths are relative, so the tests must run from the folder that holds assets. The tables are
  // read afresh for each test.
  void SetUp() override {
    vorn::Common::readCinemaTable(english, text("assets/Resources/xmlData/cinema_en.xml"), "cinema_en");
    vorn::Common::readCinemaTable(chinese, text("assets/Resources/xmlData/cinema.xml"), "cinema");
    auto bytes = engine::resources::readBinaryFile("assets/StreamingAssets/data/td.dt");
    // Without this stop a missing task file would be dereferenced on the next line.
    ASSERT_TRUE(bytes);
    tasks = vorn::Common::readTaskTable(std::span<const std::uint8_t>(bytes->data(), bytes->size()), "data/td.dt");
    vorn::Common::readTextTable(texts, text("assets/Resources/xmlData/msgTask.xml"), "msgTask", vorn::res_Location_en);
  }
  // A negative id means no cinema and passes; another id must be in both languages' tables.
  bool cinema(int id) const { return id < 0 || (english.contains(id) && chinese.contains(id)); }
  // The same rule for tasks, which have one table for both languages.
  bool task(int id) const { return id < 0 || tasks.contains(id); }

  CinemaTable english, chinese;
  TaskTable tasks;
  TextTable texts;
};

TEST_F(StoryContentTest, BothLanguagesTellTheSameCinemasAndNoneIsLeftOut) {
  // Equal sizes, together with each English id being found in Chinese, mean that neither table has
  // a cinema the other lacks.
  ASSERT_EQ(english.size(), chinese.size());
  for (const auto& [id, c] : english) {
    SCOPED_TRACE("cinema " + std::to_string(id));
    ASSERT_TRUE(chinese.contains(id));
    // The table's find gives a pointer to a shared pointer, hence the two dereferences; the
    // assertion above keeps it from being null.
    const auto& zh = **chinese.find(id);
    EXPECT_EQ(vorn::Common::cinemaFault(*c), "");
    EXPECT_EQ(c->m_startFrame, zh.m_startFrame);
    EXPECT_EQ(c->m_compeletTarkIdx, zh.m_compeletTarkIdx);
    EXPECT_EQ(c->m_receiveTaskIdx, zh.m_receiveTaskIdx);
    // The counts are asserted, not just expected, because the loops below use one table's indexes
    // in the other.
    ASSERT_EQ(c->m_frames.size(), zh.m_frames.size());
    for (size_t f = 0; f < c->m_frames.size(); ++f) {
      ASSERT_EQ(c->m_frames[f].m_talks.size(), zh.m_frames[f].m_talks.size());
      EXPECT_EQ(c->m_frames[f].m_Goodreputation, zh.m_frames[f].m_Goodreputation);
      for (size_t t = 0; t < c->m_frames[f].m_talks.size(); ++t) {
        const auto& a = c->m_frames[f].m_talks[t];
        const auto& b = zh.m_frames[f].m_talks[t];
        // The words differ by language, so only the number of texts is compared. Frame targets and
        // task ids steer the story and must be equal.
        EXPECT_EQ(a.m_content.size(), b.m_content.size());
        EXPECT_EQ(a.m_toFrameIdx, b.m_toFrameIdx);
        EXPECT_EQ(a.m_compeletTaskIdx, b.m_compeletTaskIdx);
        EXPECT_EQ(a.receiveTaskIdx, b.receiveTaskIdx);
        EXPECT_TRUE(task(a.m_compeletTaskIdx) && task(a.receiveTaskIdx));
      }
    }
    EXPECT_TRUE(task(c->m_compeletTarkIdx) && task(c->m_receiveTaskIdx));
  }
}

TEST_F(StoryContentTest, TheCinemasAndTasksTheGameNamesExist) {
  // Only the English table is asked here; the comparison of the two languages covers the Chinese
  // one.
  for (int id : {0, 4, 13, 14, 146, 196, 199}) EXPECT_TRUE(english.contains(id)) << "cinema " << id;
  for (int id : {3, 111}) EXPECT_TRUE(tasks.contains(id)) << "task " << id;
  for (const auto& [id, t] : tasks) {
    SCOPED_TRACE("task " + std::to_string(id));
    EXPECT_TRUE(cinema(t->m_finishedCinemaIdx));
    EXPECT_TRUE(task(t->m_nextTask));
    // Tasks 100 to 199 have their texts under the id plus 1000: the name of task 111 is looked up
    // as key_1111_m_name.
    if (id >= 100 && id < 200) {
      for (const char* field : {"m_name", "m_describ", "m_targetDescrib"})
        EXPECT_TRUE(texts.contains("key_" + std::to_string(id + 1000) + "_" + field)) << field;
    }
  }
}

TEST_F(StoryContentTest, TheStoryOnTheMapsLoadsWholeAndNamesWhatExists) {
  engine::Application app;
  int triggers = 0, scenes = 0;
  for (const char* name : {"Seaside_01", "CaveOutSide", "CaveOut", "Jungle_03", "Jungle_04"}) {
    SCOPED_TRACE(name);
    engine::tiled::LoadedMap map = engine::tiled::loadMap(std::string("Prefabs/map/") + name);
    ASSERT_TRUE(map);
    EXPECT_EQ(map.errors, 0);
    engine::GameObject* root = map.root;
    for (TaskTrigger* t : root->getComponentsInChildren<TaskTrigger>(true)) {
      ++triggers;
      // An empty string means that no entry was refused; otherwise the failure shows the reason
      // with the object's path.
      EXPECT_EQ(t->checkEntries(), "") << t->gameObject()->path();
      EXPECT_TRUE(cinema(t->m_defaultCinemaId));
      // A received task must be a real entry, so a negative id fails here although it is allowed
      // for the default cinema.
      for (int id : t->m_receivedTaskId) EXPECT_TRUE(tasks.contains(id)) << t->gameObject()->path() << " receives " << id;
      for (const TaskTriggerData& d : t->m_taskDatas) EXPECT_TRUE(tasks.contains(d.m_taskId) && cinema(d.m_cinemaId));
    }
    for (ActionCinema* ac : root->getComponentsInChildren<ActionCinema>(true)) {
      ++scenes;
      EXPECT_EQ(ac->checkCommands(), "") << ac->gameObject()->path();
      for (const auto& c : ac->m_actionDatas) {
        EXPECT_TRUE(cinema(c.m_showCinemaAtEnd));
        // The parameter has to exist before its nodes are walked. A node that is null stands for a
        // name the map could not resolve.
        ASSERT_TRUE(c.m_param);
        for (const auto& node : c.m_param->m_gameobjects) EXPECT_TRUE(node) << ac->gameObject()->path() << ": a node names nothing";
      }
    }
    // The map is destroyed and a frame is run before the next one loads, so the maps do not pile
    // up in the scene.
    engine::destroy(root);
    app.step(0.02f);
  }
  // These minimums are totals over the five maps. They keep the test from passing when the loops
  // found nothing to check.
  EXPECT_GE(triggers, 7);
  EXPECT_GE(scenes, 2);
}

}  // namespace
