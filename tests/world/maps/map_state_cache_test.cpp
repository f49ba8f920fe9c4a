// A map's state between visits and runs: the cache of visited maps, the slot's state files, the
// saves, the damaged and the missing file, and a change of slot.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/resources.hpp"
#include "framework/core/global.hpp"
#include "tests/world/maps/map_data_samples.hpp"
#include "tests/world/maps/support/world_fixture.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/map_state_file.hpp"

namespace {

// Checks how a map's state outlives the map object. makeMap takes the state from the cache, or
// else from the slot's file, or else starts an empty one, and leave destroys the map while the
// cache goes on holding its state. The tests disable triggers through the map, then leave, save,
// clear the cache or change the slot, and look at what the next makeMap or the file on disk gives.
// Clearing the cache stands for a restart, so only what saveMapData wrote before it survives.
class MapStateCache : public world_test::WorldTest {
 protected:
  // Leaves the map: its root is destroyed with everything on it.
  void leave(MapScript* map) {
    // Destroys the root object, then runs a frame so that the destruction has taken effect before
    // a test makes its next map.
    engine::destroy(map->gameObject());
    frames(1);
  }
  // Reads the slot's file directly instead of asking the cache, so a check on the result proves
  // what was written. A failed read is recorded but does not stop the test here, and loaded.data
  // is returned whatever the status.
  std::shared_ptr<MapData> onDisk(const std::string& name) {
    auto loaded = MapStateFile::load(slotFile(name));
    EXPECT_EQ(loaded.status, MapStateFile::Loaded::Status::Read) << loaded.error;
    return loaded.data;
  }
};

TEST_F(MapStateCache, AMissingFileGivesAFreshStateAndASecondVisitTheSameOne) {
  MapScript* first = makeMap("Beach");
  ASSERT_TRUE(first->m_mapData);
  EXPECT_TRUE(first->m_mapData->m_monsterData.empty());
  first->rmoveCinemaTrigger(9);
  // Only the address is kept, so the test itself does not keep the state alive. Trigger 9 is
  // checked as well, because a new state could happen to land at the same address.
  const MapData* state = first->m_mapData.get();
  leave(first);
  MapScript* again = makeMap("Beach");
  EXPECT_EQ(again->m_mapData.get(), state);
  EXPECT_FALSE(again->cheackCinemaTriggerEnable(9));
  EXPECT_FALSE(std::filesystem::exists(slotFile("Beach.dat"))) << "nothing is written before a save";
}

TEST_F(MapStateCache, AStateFileIsReadWhenTheMapIsNotCached) {
  // The file has to exist before makeMap, since the state is looked up while the map is being
  // made.
  ASSERT_TRUE(MapStateFile::save(slotFile("Beach.dat"), map_samples::fullMap()));
  MapScript* map = makeMap("Beach");
  EXPECT_TRUE(map_samples::same(*map->m_mapData, map_samples::fullMap()));
  EXPECT_EQ(MapScript::getMapDataByName("Beach.dat"), map->m_mapData);
}

TEST_F(MapStateCache, SavingWritesEveryVisitedMapAndKeepsTheCurrentOne) {
  MapScript* beach = makeMap("Beach");
  beach->rmoveCinemaTrigger(1);
  leave(beach);
  MapScript* forest = makeMap("Forest");
  forest->removeOverHeadTextTrigger(2);
  // One call writes both maps: Beach, which was left but is still cached, and Forest, which is
  // loaded.
  ASSERT_TRUE(MapScript::saveMapData());
  EXPECT_FALSE(onDisk("Beach.dat")->isEnableCinemaTrigger(1));
  EXPECT_FALSE(onDisk("Forest.dat")->isOverHeadTextTriggerEnable(2));
  EXPECT_FALSE(MapScript::getMapDataByName("Beach.dat")) << "a map no longer loaded leaves the cache";

  // Later changes on this visit are kept: the next save writes them, and coming back continues
  // with the same state, not the older file.
  ASSERT_EQ(MapScript::getMapDataByName("Forest.dat"), forest->m_mapData);
  forest->removeOverHeadTextTrigger(3);
  const MapData* state = forest->m_mapData.get();
  ASSERT_TRUE(MapScript::saveMapData());
  EXPECT_FALSE(onDisk("Forest.dat")->isOverHeadTextTriggerEnable(3));
  leave(forest);
  // Had the save dropped Forest as it dropped Beach, this would be a new object read from the
  // file, without the old address.
  EXPECT_EQ(makeMap("Forest")->m_mapData.get(), state);
}

TEST_F(MapStateCache, UsedTriggersStayUsedInTheNextRunOfTheGame) {
  MapScript* beach = makeMap("Beach");
  beach->rmoveCinemaTrigger(21);
  beach->removeOverHeadTextTrigger(22);
  ASSERT_TRUE(MapScript::saveMapData());
  leave(beach);
  MapScript::clearCachedMapData();  // what a new run of the game starts with
  MapScript* again = makeMap("Beach");
  EXPECT_FALSE(again->cheackCinemaTriggerEnable(21));
  EXPECT_FALSE(again->cheackOverHeadTriggerEnable(22));
  // Id 22 was disabled as an overhead text trigger only. The lists are separate, so the cinema
  // trigger with the same number is still enabled.
  EXPECT_TRUE(again->cheackCinemaTriggerEnable(22));
}

TEST_F(MapStateCache, ThisMapAloneIsWrittenWithoutTouchingTheCache) {
  MapScript* beach = makeMap("Beach");
  beach->rmoveCinemaTrigger(4);
  ASSERT_TRUE(beach->saveDataToFile());
  EXPECT_FALSE(onDisk("Beach.dat")->isEnableCinemaTrigger(4));
  EXPECT_EQ(MapScript::getMapDataByName("Beach.dat"), beach->m_mapData);
}

TEST_F(MapStateCache, AFailedSaveSaysSoAndKeepsEveryVisitedMap) {
  MapScript* beach = makeMap("Beach");
  leave(beach);
  makeMap("Forest");
  // The slot is gone from under the game (a removed folder, a full disk).
  std::filesystem::remove_all(slotFile(""));
  // A successful save would drop Beach, which is no longer loaded. After a failed one the cache
  // holds the only copy of its state, so it must stay.
  EXPECT_FALSE(MapScript::saveMapData());
  EXPECT_TRUE(MapScript::getMapDataByName("Beach.dat"));
  EXPECT_TRUE(MapScript::getMapDataByName("Forest.dat"));
  EXPECT_FALSE(errors.empty());
}

TEST_F(MapStateCache, ADamagedFileIsKeptAsideAndTheMapStartsAfresh) {
  {
    // The inner block closes the stream, so the bytes are in the file before makeMap reads it.
    std::ofstream out(slotFile("Beach.dat"), std::ios::binary);
    out << "this was a map state once";
  }
  MapScript* map = makeMap("Beach");
  ASSERT_TRUE(map->m_mapData);
  EXPECT_TRUE(map->m_mapData->m_monsterData.empty());
  EXPECT_TRUE(map->cheackCinemaTriggerEnable(1));
  EXPECT_FALSE(std::filesystem::exists(slotFile("Beach.dat")));
  auto kept = engine::resources::readFile(slotFile("Beach.dat.damaged"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, "this was a map state once");
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("damaged"), std::string::npos);

  // A second damaged file does not replace the first one kept.
  leave(map);
  // Without this the second visit would find the fresh state of the first in the cache and never
  // open the new file.
  MapScript::clearCachedMapData();
  std::ofstream(slotFile("Beach.dat"), std::ios::binary) << "and again";
  makeMap("Beach");
  EXPECT_TRUE(std::filesystem::exists(slotFile("Beach.dat.damaged.2")));
}

TEST_F(MapStateCache, TheCacheHoldsOneStatePerFileName) {
  auto first = std::make_shared<MapData>();
  MapScript::addMapData("Cave.dat", first);
  // A second state under a known name is refused and reported, not swapped in, so a map already
  // using the first one keeps sharing it with the cache.
  MapScript::addMapData("Cave.dat", std::make_shared<MapData>());
  EXPECT_EQ(MapScript::getMapDataByName("Cave.dat"), first);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("addMapData error : m_cachedMapData is ContainsKey Cave.dat"), std::string::npos);
}

TEST_F(MapStateCache, AnotherSlotStartsFromItsOwnFiles) {
  MapScript* beach = makeMap("Beach");
  beach->rmoveCinemaTrigger(1);
  leave(beach);
  // The test does not clear the cache: Beach of slot 0 was just visited, and changing the path
  // alone has to keep its state from being handed out here.
  vorn::Global::mCurSavePath = vorn::Global::mSavePath[1];
  EXPECT_TRUE(makeMap("Beach")->cheackCinemaTriggerEnable(1)) << "slot 0's visit is not slot 1's";
}

TEST_F(MapStateCache, StateFileNamesStayInsideTheSlot) {
  // Names with a folder part, the parent folder, an empty name and one of 200 characters give no
  // path at all, so a caller must test the result before using it.
  for (const std::string& name : std::vector<std::string>{"../gamedata.assets", "a/b.dat", "", "..", std::string(200, 'x')})
    EXPECT_FALSE(MapScript::stateFilePath(name)) << name;
  EXPECT_EQ(MapScript::stateFilePath("Beach.dat"), slotFile("Beach.dat").string());
}

}  // namespace
