// The start of play: the four loading steps in order, the choice of the first map, the tutorial
// flag, the loading screen, and what the controller does before play runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "tests/world/control/control_fixture.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_data.hpp"
#include "world/maps/map_script.hpp"

#include <memory>

using namespace control_test;
namespace fs = std::filesystem;
using vorn::Common::GameData;

namespace {

// Runs the start of play from chosen player data and reads the result from the controller, the
// files and the log. A test first prepares PlayerData, the unlocked maps and any files, because
// InitGame picks the first map and raises or omits the cover before it returns. The frames after
// that carry the loading steps on until the state is running. PlayerData, Global and the map state
// cache are static, so a test that starts play more than once has to put them back itself.
class StartOfPlay : public ControlTest {
 protected:
  // Adds to the list and does not replace it: after PlayerData::init the beach is still unlocked
  // as well.
  void unlock(std::initializer_list<const char*> maps) {
    for (const char* m : maps) PlayerData::m_curUnlockMap.emplace_back(m);
  }
  // A line that was not logged gives the size of the log, an index past the last line. Callers
  // comparing positions have to rule that value out.
  size_t indexOf(const std::string& line) const {
    const auto& lines = logged();
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
  }
};

TEST_F(StartOfPlay, ANewPlayerStartsInTheTutorialWithoutACoverAndWithTheClockStopped) {
  PlayerData::init();  // only the beach unlocked
  // Two files to tell the emptying apart: the one lying directly in the data folder has to go, the
  // one in the slot's folder has to survive.
  std::ofstream(root_ / "data" / "left_over.txt") << "from an older game";
  std::ofstream(slotDir() / "kept.dat") << "a slot's own file";

  control->InitGame();
  EXPECT_EQ(control->m_gameState, Game_State_init);
  EXPECT_FALSE(loadingShown());
  EXPECT_TRUE(vorn::Global::m_isInTeach);
  // Play is not running yet: whatever is heard now is dropped.
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged,
                                   vorn::DataBundle::getDefaultBundle()->setValue("type", 1)->setValue("cinemaId", 3));
  // The dropped event leaves this line in the log, which shows that the listener was reached and
  // turned it away.
  EXPECT_TRUE(loggedLine("游戏还未初始化完毕"));

  ASSERT_TRUE(untilRunning());
  EXPECT_EQ(control->m_curMap, "Tutorial");
  EXPECT_TRUE(vorn::Global::m_isInTeach);
  EXPECT_TRUE(clock->isGameTimePaused());
  EXPECT_FALSE(fs::exists(root_ / "data" / "left_over.txt"));
  EXPECT_TRUE(fs::exists(slotDir() / "kept.dat"));
  ASSERT_TRUE(control->m_playerControl);
  EXPECT_EQ(control->m_playerControl->transform().position(), (engine::Vec2{1, 2}));  // entry point 0
  ASSERT_TRUE(control->m_mapScript);
  EXPECT_EQ(control->m_mapScript->m_PlayerRole.get(), control->m_playerControl->gameObject());
  EXPECT_TRUE(control->m_gameView);

  // Each step starts the next in its last part, whose first part runs at once.
  const size_t order[] = {indexOf("start load player"), indexOf("start load Map"), indexOf("loadPlayer over"),
                          indexOf("TeamPlayer load over"), indexOf("loadMap over")};
  // Each line must come after the one before it. A missing line has the log's size as its index
  // and would pass as the latest, so the second check rejects it; a missing first line already
  // fails the comparison at i = 1.
  for (size_t i = 1; i < std::size(order); ++i) {
    EXPECT_LT(order[i - 1], order[i]) << i;
    EXPECT_LT(order[i], logged().size()) << i;
  }
}

// Three companions take three frames in a row, n, n+1 and n+2, and the HUD comes in n+3.
// CaveOutSide among the unlocked maps makes the home the first map.
TEST_F(StartOfPlay, SavedCompanionsAreMadeOneAFrameAndTheHudOpensTheFrameAfterTheLast) {
  PlayerData::init();
  unlock({"Prefabs/map/Tutorial", "Prefabs/map/CaveOutSide"});
  PlayerData::m_teammates = {"Prefabs/teammates/Ann", "Prefabs/teammates/Bo", "Prefabs/teammates/Cy"};
  PlayerData::m_bagData.addMaterial(1, 3, nullptr);  // carried home: it goes into the storehouse
  control->InitGame();
  EXPECT_TRUE(loadingShown());
  // -1 stands for "not seen yet". The frames are stepped one by one to catch the first in which
  // m_gameView is set, with 20 as the limit.
  int64_t hudFrame = -1;
  for (int i = 0; i < 20 && hudFrame < 0; ++i) {
    app.step(1.0f / 60);
    if (control->m_gameView) hudFrame = engine::Time::frameCount();
  }
  // An ASSERT, because the lines below index the frames of all three companions and would read
  // past the end if fewer had been made.
  ASSERT_EQ(roster().made, (std::vector<std::string>{"Prefabs/teammates/Ann", "Prefabs/teammates/Bo", "Prefabs/teammates/Cy"}));
  const auto& at = roster().madeInFrame;
  EXPECT_EQ(at[1], at[0] + 1);
  EXPECT_EQ(at[2], at[1] + 1);
  EXPECT_EQ(hudFrame, at[2] + 1);
  EXPECT_EQ(control->m_gameState, Game_State_runing);
  // At home the bag is emptied.
  EXPECT_EQ(control->m_curMap, "CaveOut");
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(1), 0);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(1), 3);
  EXPECT_TRUE(loadingShown() || !control->m_loading);  // closing, with its fade
  EXPECT_FALSE(control->m_loading);
}

TEST_F(StartOfPlay, StartingPlayForgetsTheMapStatesOfTheGameBefore) {
  // States cached by a game played earlier in this process, under the names every slot uses.
  MapScript::addMapData("Forest.dat", std::make_shared<MapData>());
  PlayerData::init();
  control->InitGame();
  // Looked up without stepping a frame: InitGame itself clears the cache, before any map of the
  // new game can read a state from it.
  EXPECT_EQ(MapScript::getMapDataByName("Forest.dat"), nullptr);
}

// The folder is emptied only if the write path is the data folder. With an empty path or another
// folder the files stay and the log says that nothing was deleted, yet play still starts.
TEST_F(StartOfPlay, TheTutorialStartEmptiesOnlyTheDataFolderItself) {
  struct Case {
    const char* name;
    std::string writePath;
    bool emptied;
  };
  const fs::path outside = root_ / "elsewhere";
  fs::create_directories(outside);
  const Case cases[] = {
      {"no write path", "", false},
      {"a folder outside the data folder", outside.string() + "/", false},
      {"the data folder", (root_ / "data").string() + "/", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With an empty write path the file is put in the data folder, to show that an empty path is
    // not taken to mean that folder. Otherwise it lies where the path points.
    const fs::path victim = (c.writePath.empty() ? root_ / "data" : fs::path(c.writePath)) / "victim.txt";
    std::ofstream(victim) << "keep me unless this is the data folder";
    // The emptying belongs to the tutorial start, so each case has to begin as a new player again.
    PlayerData::resetRecord();
    PlayerData::init();
    vorn::Global::mWritePath = c.writePath;
    control->InitGame();
    ASSERT_TRUE(untilRunning());
    EXPECT_EQ(fs::exists(victim), !c.emptied);
    if (!c.emptied) {
      EXPECT_NE(std::find_if(logged().begin(), logged().end(),
                             [](const std::string& l) { return l.find("nothing deleted") != std::string::npos; }),
                logged().end());
    }
    // Back to a controller that has not started play, for the next case.
    control->m_gameState = Game_State_none;
    // The map of this case has to go before the next InitGame brings in its own; the two frames
    // let the destruction take effect.
    if (control->m_mapScript) engine::destroy(control->m_mapScript->gameObject());
    frames(2);
  }
}

// One row: the full list of unlocked maps and what the start must make of it. firstMap is the bare
// name, without the folder that the unlocked paths carry. teaching is also the expected state of
// the clock, which stands still during the prologue.
struct FirstMapCase {
  const char* name;
  std::vector<const char*> unlocked;
  const char* firstMap;
  bool teaching;
  bool cover;
  bool saved;  // the player file is written before the map loads
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const FirstMapCase& c, std::ostream* os) { *os << c.name; }

class FirstMap : public StartOfPlay, public ::testing::WithParamInterface<FirstMapCase> {};

TEST_P(FirstMap, FollowsTheUnlockedMaps) {
  const FirstMapCase& c = GetParam();
  PlayerData::init();
  // assign throws away the beach that init unlocked, so the row is the entire list;
  // "WithTheSecondHome" does without the beach.
  PlayerData::m_curUnlockMap.assign(c.unlocked.begin(), c.unlocked.end());
  // Taken away so that a file found later can only come from this start.
  fs::remove(slotDir() / PlayerData::kSaveFileName);
  control->InitGame();
  // Asked before the first frame: InitGame decides on the cover itself.
  EXPECT_EQ(loadingShown(), c.cover);
  ASSERT_TRUE(untilRunning());
  EXPECT_EQ(control->m_curMap, c.firstMap);
  EXPECT_EQ(vorn::Global::m_isInTeach, c.teaching);
  EXPECT_EQ(fs::exists(slotDir() / PlayerData::kSaveFileName), c.saved);
  EXPECT_EQ(clock->isGameTimePaused(), c.teaching);
  frames(90);  // the cover fades out: there is no least time at the start
  EXPECT_FALSE(loadingShown());
}

// The prologue goes on at the map after the last one unlocked: Tutorial leads to Boat, and Boat to
// Seaside_01. CaveOutSide outweighs that chain: "PastThePrologue" has Tutorial but no Boat and
// still starts at home. SafeRoom in turn outweighs CaveOut. The names serve as test names, which
// allow no spaces.
INSTANTIATE_TEST_SUITE_P(
    StartOfPlay, FirstMap,
    ::testing::Values(
        FirstMapCase{"NewPlayer", {"Prefabs/map/Seaside_01"}, "Tutorial", true, false, false},
        FirstMapCase{"AfterTheTutorial", {"Prefabs/map/Seaside_01", "Prefabs/map/Tutorial"}, "Boat", true, false, true},
        FirstMapCase{"AfterTheBoat",
                     {"Prefabs/map/Seaside_01", "Prefabs/map/Tutorial", "Prefabs/map/Boat"},
                     "Seaside_01", true, false, true},
        FirstMapCase{"PastThePrologue",
                     {"Prefabs/map/Seaside_01", "Prefabs/map/Tutorial", "Prefabs/map/CaveOutSide"},
                     "CaveOut", false, true, false},
        FirstMapCase{"WithTheSecondHome", {"Prefabs/map/CaveOutSide", "Prefabs/map/SafeRoom"}, "SafeRoom", false, true,
                     false}),
    [](const ::testing::TestParamInfo<FirstMapCase>& test) { return std::string(test.param.name); });

}  // namespace
