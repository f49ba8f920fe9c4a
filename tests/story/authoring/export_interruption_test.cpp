// The editors' exports cut short at every write, in every way a write can break: each file is
// then the old one or the new one, never a mix, and the export says it failed.
#include <gtest/gtest.h>

#include <memory>

#include "framework/common/game_data.hpp"
#include "story/authoring/authoring_files.hpp"
#include "story/authoring/cinema_tables.hpp"
#include "story/authoring/task_files.hpp"
#include "tests/saves/interruption.hpp"
#include "tests/story/authoring/authoring_pack.hpp"

namespace {

using saves_test::Interruption;
using saves_test::SaveKind;
using vorn::Common::GameData;

class ExportCut : public authoring_test::AuthoringPack {
 protected:
  // A missing file reads as "", so a state with no file yet can be compared like one with
  // contents. Absent and empty look the same here.
  std::string readOrEmpty(const std::filesystem::path& file) const {
    return std::filesystem::exists(file) ? read(file) : "";
  }
  // The cuts come from the write sizes the harness holds after learn, so learn has to succeed
  // first. The ASSERT leaves this helper before the loop if it fails.
  void cutEverywhere(const SaveKind& kind) {
    Interruption harness;
    std::string why;
    ASSERT_TRUE(harness.learn(kind, why)) << why;
    for (const auto& cut : saves_test::cutsOf(harness.writeSizes())) {
      const std::string problems = harness.replay(kind, cut);
      EXPECT_EQ(problems, "") << cut.describe();
    }
  }
};

TEST_F(ExportCut, TheCinemaTablesAreTheOldOnesOrTheNewOnes) {
  // This lives outside the lambdas because makeNew fills it and save later exports the same
  // object.
  std::unique_ptr<CinemaTables> tables;
  SaveKind kind;
  kind.chained = true;
  kind.writeOld = [&] { writeCinemas({0, 1, 4}, 2); };
  // The editor's state: the old tables as loaded, with a cinema inserted.
  kind.makeNew = [&] {
    // Starting from freshly written old tables keeps a repeated makeNew from loading what an
    // earlier export left.
    kind.writeOld();
    tables = std::make_unique<CinemaTables>(xml("cinema_en.xml"), xml("cinema.xml"));
    ASSERT_TRUE(tables->load());
    CinemaTables::Moves moved;
    tables->insertAfter(1, moved);
  };
  // A fault found beforehand skips the save, and both kinds of failure come out as false.
  kind.save = [&] { return tables->exportFault().empty() && tables->save(); };
  kind.load = [&] { return std::vector<std::string>{readOrEmpty(xml("cinema_en.xml")), readOrEmpty(xml("cinema.xml"))}; };
  cutEverywhere(kind);
}

TEST_F(ExportCut, TheTaskFilesAreTheOldOnesOrTheNewOnes) {
  auto texts = std::make_unique<TaskTexts>(xml("msgTask.xml"));
  // A task goes into the game's table and its name into the texts, because writeTaskFiles is given
  // both.
  auto addTask = [&](int id) {
    auto t = std::make_shared<vorn::Common::TaskData>();
    t->m_Id = id;
    t->m_name = "task " + std::to_string(id);
    t->m_type = vorn::taskTarget_Type_goTargetPos;
    GameData::m_taskData.set(id, t);
    texts->set(TaskTexts::key(id, "m_name"), t->m_name, "任务");
  };
  SaveKind kind;
  kind.chained = true;
  kind.writeOld = [&] {
    // The table is emptied and the text file removed before the load, so the old state holds task
    // 0 alone, whatever an earlier export left.
    GameData::m_taskData = {};
    texts = std::make_unique<TaskTexts>(xml("msgTask.xml"));
    std::filesystem::remove(xml("msgTask.xml"));
    ASSERT_TRUE(texts->load());
    addTask(0);
    ASSERT_EQ(writeTaskFiles(GameData::m_taskData, *texts), "");
  };
  kind.makeNew = [&] {
    // Unlike the cinema case this does not write the old state itself: task 1 joins whatever the
    // table holds, so task 0 is there only after writeOld.
    ASSERT_TRUE(texts->load());
    addTask(1);
  };
  kind.save = [&] { return writeTaskFiles(GameData::m_taskData, *texts).empty(); };
  kind.load = [&] {
    return std::vector<std::string>{readOrEmpty(authoring_files::taskTable()), readOrEmpty(authoring_files::taskSource()),
                                    readOrEmpty(authoring_files::taskTexts())};
  };
  cutEverywhere(kind);
}

}  // namespace
