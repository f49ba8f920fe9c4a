// A collected point in a later run of the game: its record comes back from the map's state file
// and the point stays away until its delay of real time has passed (the clock is shifted the way
// the runner's --clock-shift moves it).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/scene.hpp"
#include "engine/core/wall_clock.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "tests/world/collect/collect_fixture.hpp"
#include "world/collect/collect_area.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/collect_data.hpp"
#include "world/maps/map_script.hpp"

namespace collect_test {
namespace {

class RefreshTest : public CollectTest {
 protected:
  void SetUp() override {
    CollectTest::SetUp();
    root = std::filesystem::temp_directory_path() / ("collect_refresh_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    vorn::Global::setPaths(root.string(), root.string());
    for (const std::string& slot : vorn::Global::mSavePath) std::filesystem::create_directories(slot);
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
    MapScript::clearCachedMapData();
    PlayerData::completeTeach(teachIdx_collect);
  }
  void TearDown() override {
    MapScript::clearCachedMapData();
    std::filesystem::remove_all(root);
    CollectTest::TearDown();
  }
  // A run of the game on the field map: its root reads the state file, its rock starts.
  CollectArea* run() {
    if (map) engine::destroy(map->gameObject());
    MapScript::clearCachedMapData();  // a new process has no cached states
    frames(1);
    map = engine::createGameObject("field")->addComponent<MapScript>();
    control->m_mapScript = map;
    CollectArea* rock = makePoint("rock", {0, 0}, {kStone}, {2});
    rock->m_uuid = 7;
    frames(2);
    return rock;
  }
  std::filesystem::path root;
};

TEST_F(RefreshTest, ACollectedPointStaysAwayInTheNextRunUntilItsDelayHasPassed) {
  CollectArea* rock = run();
  enter(rock);
  control->CollectBtnSelected();
  ASSERT_TRUE(rock->m_runTimeData->m_isCollected);
  ASSERT_TRUE(map->saveDataToFile());

  engine::wall_clock::setShift(200);
  rock = run();
  EXPECT_TRUE(rock->m_runTimeData->m_isCollected);
  EXPECT_FALSE(rock->m_Render->activeSelf());

  engine::wall_clock::setShift(301);
  rock = run();
  EXPECT_FALSE(rock->m_runTimeData->m_isCollected);
  EXPECT_TRUE(rock->m_Render->activeSelf());
}

TEST_F(RefreshTest, PickListLeftoversOutliveTheRun) {
  CollectArea* chest = run();
  chest->m_collectMaterialIdx = {kWood, kStone};
  chest->m_collectMaterialNum = {5, 2};
  PickItems left;
  left.set(kWood, 3);
  map->m_curCollectAble = chest;
  map->unFinishCollectCurCollectArea(left);
  ASSERT_TRUE(map->saveDataToFile());
  CollectArea* again = run();
  EXPECT_EQ(again->m_collectMaterialIdx, (std::vector<int>{kWood}));
  EXPECT_EQ(again->m_collectMaterialNum, (std::vector<int>{3}));
}

}  // namespace
}  // namespace collect_test
