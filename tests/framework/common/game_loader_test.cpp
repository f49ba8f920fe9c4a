/*
 * Runs the start-up loading against the shipped assets, altered copies of them and a root with
 * nothing in it, then checks the tables, the log and the scene's routines. The loader, the tables
 * and the assets root are process-wide, so the fixture resets the loader and restores the root
 * around each test. A test that needs its own files must set them up before it calls initData,
 * loadTaskData or onCameraWake. A faulty table ends in fatalError, while a successful first wake
 * may also start the routine that asks a server for the time.
 */
#include "framework/common/game_loader.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/paths.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "tests/engine/net/local_http_server.hpp"
#include "tests/framework/services/test_support.hpp"

using namespace vorn::Common;
namespace fs = std::filesystem;

namespace {

const fs::path kShippedAssets = fs::path(SOURCE_ROOT) / "assets";

class GameLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameLoader::resetForTests();
    // The hook holds a pointer to this fixture, so TearDown must clear it; a later call would
    // otherwise write to a counter that is gone.
    GameLoader::s_createTimeObject = [this] { ++clocksMade; };
    engine::paths::setAssetsRoot(kShippedAssets);
  }
  void TearDown() override {
    GameLoader::resetForTests();
    GameLoader::s_createTimeObject = nullptr;
    // The root outlives the test, and ownPack or the test itself may have moved it.
    engine::paths::setAssetsRoot(kShippedAssets);
  }

  // A pack of its own under the test's data directory: the shipped tables with some replaced.
  fs::path ownPack() {
    // Real copies are made so that a test can overwrite a table without touching the source tree.
    // The parent directories come first because fs::copy does not create them. The new root is set
    // here, so a caller only has to write its replacements before loading.
    fs::path root = data.path() / "assets";
    fs::create_directories(root / "Resources");
    fs::copy(kShippedAssets / "Resources" / "xmlData", root / "Resources" / "xmlData", fs::copy_options::recursive);
    fs::copy(kShippedAssets / "Resources" / "ControlBenchData.json", root / "Resources" / "ControlBenchData.json");
    fs::create_directories(root / "StreamingAssets" / "data");
    fs::copy(kShippedAssets / "StreamingAssets" / "data" / "td.dt", root / "StreamingAssets" / "data" / "td.dt");
    engine::paths::setAssetsRoot(root);
    return root;
  }
  static void write(const fs::path& file, const std::string& text) {
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // text is on disk before the loader opens it.
    std::ofstream(file, std::ios::binary) << text;
  }

  services_test::FreshDataDir data;
  services_test::LogCapture log;
  int clocksMade = 0;
};

// With this facet a stream reads "0.8" as 0 and stops at the point, which is what the loader's
// number parsing must not depend on.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

}  // namespace

// A device set to Chinese (and to a comma-decimal locale) still starts in English.
TEST_F(GameLoaderTest, ShippedPackLoadsInEnglishWhateverTheDevice) {
  vorn::Global::m_curLanguage = vorn::res_Location_ch;
  // The locale takes ownership of the new facet. Both global locales are put back right after the
  // load and before the assertions, so a failed ASSERT cannot leave them set for later tests. If
  // the Chinese locale is not installed, setlocale changes nothing, but the comma facet still
  // applies.
  std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  std::setlocale(LC_ALL, "zh_CN.UTF-8");
  GameLoader::initData();
  std::locale::global(before);
  std::setlocale(LC_ALL, "C");

  ASSERT_FALSE(GameLoader::fatalError()) << GameLoader::fatalError()->describe();
  EXPECT_EQ(vorn::Global::m_curLanguage, vorn::res_Location_en);
  EXPECT_TRUE(vorn::Global::m_initRes);
  EXPECT_EQ(clocksMade, 1);
  EXPECT_EQ(GameData::getMsgByKey(TextKey::key_bag), "Bag");
  EXPECT_EQ(GameData::getMaterailDataById<WeaponData>(4401)->m_Name, "Training Pistol");
  // A fraction proves that the point was read as a decimal sign under the comma locale.
  EXPECT_DOUBLE_EQ(GameData::getMaterailDataById<WeaponData>(37)->m_MaxChargeTime, 0.8);
  EXPECT_GT(GameData::m_cinemaData.size(), 0u);
  EXPECT_GT(GameData::m_shopItemData.size(), 0u);
  EXPECT_GT(GameData::m_taskData.size(), 0u);
  EXPECT_GT(GameData::m_mapDesData.size(), 0u);
  EXPECT_GT(GameData::m_monsterChat.size(), 0u);
  EXPECT_GE(GameData::m_dailySignData.size(), 16u);
  ASSERT_TRUE(GameData::m_controlBnechData);
  EXPECT_EQ(GameData::m_controlBnechData->m_benches.size(), 4u);
  // Goes down to the first text of the first frame to check that the scene texts came in English
  // as well.
  EXPECT_NE(GameData::m_cinemaData.find(0)->get()->m_frames.at(0).m_talks.at(0).m_content.at(0).find("awake"),
            std::string::npos);
  for (const std::string* name : {&GameData::BROADCAST_DistanceEvent, &GameData::BROADCAST_BuyEvent,
                                  &GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT})
    EXPECT_TRUE(vorn::BroadcastCenter::isRegistered(*name)) << *name;
  for (const auto& slot : vorn::Global::mSavePath) EXPECT_TRUE(fs::is_directory(slot)) << slot;
  EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                          [](const std::string& l) { return l.find("tables: ") != std::string::npos; }));
}

TEST_F(GameLoaderTest, ABrokenTableStopsStartUpAndNamesTheFault) {
  fs::path root = ownPack();
  // The Weapons section and those after it are missing too, but the item is read before they are
  // looked for, so the error names its missing "des".
  write(root / "Resources" / "xmlData" / "materials_en.xml",
        "<Materials><BaseMaterias><Item ID=\"1\" name=\"Wood\"/></BaseMaterias></Materials>");
  engine::Application app;
  auto* camera = engine::createGameObject("Main Camera")->addComponent<engine::Component>();
  EXPECT_FALSE(GameLoader::onCameraWake(*camera));
  ASSERT_TRUE(GameLoader::fatalError());
  EXPECT_EQ(GameLoader::fatalError()->file, "xmlData/materials_en");
  EXPECT_EQ(GameLoader::fatalError()->attribute, "des");
  EXPECT_NE(GameLoader::fatalError()->element.find("Item[0] ID=1"), std::string::npos);
  EXPECT_TRUE(log.saidError("xmlData/materials_en"));
  // The texts came before the items and stay; nothing after them is read or started.
  EXPECT_EQ(GameData::getMsgByKey(TextKey::key_bag), "Bag");
  EXPECT_EQ(GameData::m_materialData.size(), 0u);
  EXPECT_EQ(GameData::m_cinemaData.size(), 0u);
  EXPECT_EQ(GameData::m_taskData.size(), 0u);
  EXPECT_FALSE(GameData::m_controlBnechData);
  EXPECT_EQ(app.scene().routineCount(), 0u);
  // The loading is not tried again in this process.
  EXPECT_FALSE(GameLoader::onCameraWake(*camera));
  // The first wake made the clock in spite of the fault, and the second made no other.
  EXPECT_EQ(clocksMade, 1);
}

TEST_F(GameLoaderTest, MissingTablesStayEmpty) {
  // Unlike a table with faulty content, an absent one is no fatal error: it is logged and its
  // table stays empty.
  engine::paths::setAssetsRoot(data.path() / "nothing");
  GameLoader::initData();
  EXPECT_FALSE(GameLoader::fatalError());
  EXPECT_EQ(GameData::m_msg.size(), 0u);
  EXPECT_EQ(GameData::m_materialData.size(), 0u);
  EXPECT_EQ(GameData::m_taskData.size(), 0u);
  EXPECT_FALSE(GameData::m_controlBnechData);
  EXPECT_TRUE(log.saidError("td.dt"));
}

TEST_F(GameLoaderTest, TaskFileOfNoBytesOrNoTaskMap) {
  fs::path root = ownPack();
  fs::path file = root / "StreamingAssets" / "data" / "td.dt";
  // loadTaskData is called without initData here, so the path it reads from is set by hand, with
  // its closing slash.
  vorn::Global::StreamingAssetsPath = (root / "StreamingAssets").string() + "/";
  TaskTable tasks;
  // The old entry shows that loading empties the table first, even when the file holds nothing.
  tasks.tryAdd(99, std::make_shared<TaskData>());
  write(file, "");
  GameLoader::loadTaskData(tasks);
  EXPECT_EQ(tasks.size(), 0u);
  EXPECT_TRUE(log.saidError("empty"));
  // Bytes that cannot be read as a task map throw, while a file of no bytes is only logged.
  write(file, "not a serialised graph");
  EXPECT_THROW(GameLoader::loadTaskData(tasks), DataLoadError);
}

TEST_F(GameLoaderTest, SecondWakeDoesNotLoadAgain) {
  ownPack();
  testing_support::LocalHttpServer server;
  // The host must be set before the wake, because the wake is what starts the time request.
  GameLoader::s_serverTimeHost = server.url("");
  engine::Application app;
  auto* camera = engine::createGameObject("Main Camera")->addComponent<engine::Component>();
  ASSERT_TRUE(GameLoader::onCameraWake(*camera));
  const size_t items = GameData::m_materialData.size();
  EXPECT_EQ(app.scene().routineCount(), 1u);
  // A second camera object gets the same good answer as the first, but no new clock, tables or
  // routine.
  auto* again = engine::createGameObject("Main Camera")->addComponent<engine::Component>();
  EXPECT_TRUE(GameLoader::onCameraWake(*again));
  EXPECT_EQ(clocksMade, 1);
  EXPECT_EQ(GameData::m_materialData.size(), items);
  EXPECT_EQ(app.scene().routineCount(), 1u);
  // The routine moves on only when the application steps, and the pauses give the server time to
  // be reached. The loop gives up after 2000 rounds, about 4 seconds of pauses.
  for (int i = 0; i < 2000 && server.lastTarget().empty(); ++i) {
    app.step(0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A few more frames let the routine take the reply and end.
  for (int i = 0; i < 5 && app.scene().routineCount() > 0; ++i) app.step(0.02f);
  // The value of offsetMill is not compared, since it depends on the time zone of the machine.
  EXPECT_NE(server.lastTarget().find("/FileServerTest/servlet/getServerTime?offsetMill="), std::string::npos);
  EXPECT_NE(server.lastTarget().find("&retFormet=YMD"), std::string::npos);
  // The host is static and this server ends with the test, so its address must not stay behind.
  GameLoader::s_serverTimeHost.clear();
}

TEST_F(GameLoaderTest, WithoutATimeServerNoDateIsAskedFor) {
  ownPack();
  // An empty host is a valid setting: the wake succeeds, starts no routine and logs a plain line,
  // not an error.
  GameLoader::s_serverTimeHost.clear();
  engine::Application app;
  auto* camera = engine::createGameObject("Main Camera")->addComponent<engine::Component>();
  ASSERT_TRUE(GameLoader::onCameraWake(*camera));
  EXPECT_EQ(app.scene().routineCount(), 0u);
  for (int i = 0; i < 5; ++i) app.step(0.02f);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  // The lines are counted, not just searched, so a message repeated on later frames would fail.
  int told = 0;
  for (const std::string& line : log.lines) told += line.find("no time server") != std::string::npos ? 1 : 0;
  EXPECT_EQ(told, 1);
}

TEST(GameLoaderOffset, LocalMinusUtc) {
  // The value is copied because setenv may invalidate the pointer from getenv. An empty TZ is
  // treated like an unset one and removed at the end.
  std::string before = std::getenv("TZ") ? std::getenv("TZ") : "";
  struct Case {
    const char* tz;
    int64_t expected;
  };
  // POSIX zone names count west positive: "UTC-8" is eight hours ahead.
  for (auto [tz, expected] : std::vector<Case>{{"UTC-8", 28800000}, {"UTC+5", -18000000}, {"UTC0", 0}}) {
    setenv("TZ", tz, 1);
    // Makes the C library take over the changed TZ before the offset is asked for.
    tzset();
    int64_t offset = GameLoader::localOffsetMillis();
    // One millisecond less is accepted: for "UTC-8" both 28800000 and 28799999 pass.
    EXPECT_TRUE(offset == expected || offset == expected - 1) << tz << ": " << offset;
  }
  if (before.empty()) {
    unsetenv("TZ");
  } else {
    setenv("TZ", before.c_str(), 1);
  }
  tzset();
}
