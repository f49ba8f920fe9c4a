// Travelling between maps behind the loading screen: the home rules, the least time the cover
// stays, the arrival at home with its save, and what happens when that save cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "combat/player/player_logic.hpp"
#include "engine/core/time.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "tests/world/control/control_fixture.hpp"
#include "world/control/game_control.hpp"
#include "world/control/map_names.hpp"
#include "world/maps/map_script.hpp"

using namespace control_test;
namespace fs = std::filesystem;

namespace {

using MapChange = ControlTest;

// Names are compared whole and with their case: "CaveOutSide" only starts with a home's name,
// "OldSafeRoom" only ends with one, and neither is a home. mapName drops the folders and then cuts
// at the first dot of what is left, so "Prefabs/map/Jungle.v2.dat" gives "Jungle" and not
// "Jungle.v2".
TEST(HomeRule, HomeMapsAreNamedWhole) {
  const struct {
    const char* current;
    bool home;
  } cases[] = {{"CaveOut", true},     {"SafeRoom", true},       {"CaveOutSide", false}, {"CaveOut_2", false},
               {"OldSafeRoom", false}, {"Seaside_01", false},   {"", false},            {"caveout", false}};
  for (const auto& c : cases) EXPECT_EQ(map_names::isHome(c.current, "CaveOut", "SafeRoom"), c.home) << c.current;
  EXPECT_EQ(map_names::mapName("Prefabs/map/CaveOutSide"), "CaveOutSide");
  EXPECT_EQ(map_names::mapName("SafeRoom.dat"), "SafeRoom");
  EXPECT_EQ(map_names::mapName("Prefabs/map/Jungle.v2.dat"), "Jungle");
}

// setNextMap only notes the journey. Its last flag asks for the offer to pack, which is made at
// home alone: the same call sets pickItemView in "SafeRoom" and leaves it unset in "Forest".
TEST_F(MapChange, TheHomeRuleAndTheOfferToPackBeforeLeavingHome) {
  for (const char* map : {"CaveOut", "SafeRoom", "CaveOutSide", "Forest"}) {
    control->m_curMap = map;
    // Worked out from the two names here and not through isHome, so that the rule is not checked
    // against itself.
    const bool home = std::string(map) == "CaveOut" || std::string(map) == "SafeRoom";
    EXPECT_EQ(control->isInHome(), home) << map;
    control->setNextMap("Prefabs/map/Forest", 1, true, true);
    EXPECT_EQ(control->pickItemView, home) << map;
    EXPECT_EQ(control->m_nextMapPos, 1);
    EXPECT_TRUE(control->m_showEntranceSwitch);
    // Same controller, no reset between: at home the offer still stands from the call above, and a
    // journey without the flag has to withdraw it.
    control->setNextMap("Prefabs/map/Forest", 0, false, false);
    EXPECT_FALSE(control->pickItemView) << map;
  }
}

// Two refusals that differ in what follows: the locked map does not load, while the offer to pack
// holds the journey back for one call of toNextMap.
TEST_F(MapChange, ALockedMapOrPackingAtHomeDoesNotTravel) {
  playAtHome();
  control->setNextMap("Prefabs/map/Boat", 0, false, true);  // not unlocked
  control->toNextMap();
  EXPECT_FALSE(control->m_loading);
  control->setNextMap("Prefabs/map/Forest", 0, false, true);  // from home: the world map to pack first
  ASSERT_TRUE(control->pickItemView);
  // This call uses up the offer: it clears pickItemView in place of loading. The journey itself
  // stays noted, which is why the next toNextMap needs no new setNextMap.
  control->toNextMap();
  EXPECT_FALSE(control->m_loading);
  EXPECT_FALSE(control->pickItemView);
  // A few frames pass so that a load merely put off to a later frame would show as a changed map.
  frames(3);
  EXPECT_EQ(control->m_curMap, "CaveOut");
  control->toNextMap();  // taken up again from the world map
  EXPECT_TRUE(control->m_loading);
}

// The cover stays for the load or for two seconds, whichever is longer: a load of 0.5 s is held to
// 2.0 s, one of 3.0 s gets nothing added.
TEST_F(MapChange, TheCoverStaysAtLeastTwoSecondsOfTheLoad) {
  playAtHome();
  struct Case {
    float load;  // seconds the map takes to come in
    float shown;
  } cases[] = {{0.5f, 2.0f}, {3.0f, 3.0f}};
  const char* maps[] = {"Prefabs/map/Forest", "Prefabs/map/CaveOutSide"};
  for (int i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.load);
    // The last flag is false because the first journey starts at home, where an offer to pack
    // would stop toNextMap from loading.
    control->setNextMap(maps[i], 0, false, false);
    control->toNextMap();
    ASSERT_TRUE(control->m_loading);
    const double began = engine::Time::time();
    // One long frame stands for the whole load. The short steps after it look for the end of the
    // cover and give up after 10 s, so a load that never ends fails the test and does not hang it.
    app.step(c.load);  // the frame in which the map comes in
    while (control->m_loading && engine::Time::time() - began < 10) app.step(0.05f);
    // The end is noticed only at a step of 0.05 s, so a cover of 2.0 s may read as 2.05; the
    // tolerance is that one step and a little for rounding.
    EXPECT_NEAR(engine::Time::time() - began, c.shown, 0.051);
    EXPECT_EQ(control->m_curMap, map_names::mapName(maps[i]));
    // 25 frames of 0.05 s make 1.25 s, so the second journey does not begin under the first one's
    // fade.
    frames(25, 0.05f);  // the fade
  }
}

TEST_F(MapChange, TheNewMapTakesThePlayerAtItsEntryAndForgetsTheJourney) {
  playAtHome();
  travel("Prefabs/map/Forest", 1);
  EXPECT_EQ(control->m_curMap, "Forest");
  EXPECT_EQ(control->m_playerControl->transform().position(), (engine::Vec2{-3, 4}));
  EXPECT_EQ(control->m_nextMap, "");
  EXPECT_EQ(control->m_nextMapPos, 0);
  ASSERT_TRUE(control->m_mapScript);
  EXPECT_EQ(control->m_mapScript->gameObject()->name(), "Forest(Clone)");  // as the map descriptions name it
  EXPECT_EQ(control->m_mapScript->m_PlayerRole.get(), control->m_playerControl->gameObject());
  EXPECT_EQ(engine::Scene::current().findObjectsOfType<MapScript>().size(), 1u);  // the home map went
}

TEST_F(MapChange, ArrivingHomeEmptiesTheBagSavesAndSaysSo) {
  playAtHome();
  travel("Prefabs/map/Forest");
  // Four pieces of material 2 are carried in; on arrival the bag's count goes from 4 to 0 and the
  // storehouse's from 0 to 4.
  PlayerData::m_bagData.addMaterial(2, 4, nullptr);
  vorn::Global::m_isInTeach = true;
  // Removed first, so that finding the file afterwards proves that the arrival wrote it.
  fs::remove(slotDir() / PlayerData::kSaveFileName);
  travel("Prefabs/map/CaveOut");
  EXPECT_EQ(control->m_curMap, "CaveOut");
  EXPECT_FALSE(vorn::Global::m_isInTeach);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(2), 0);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(2), 4);
  EXPECT_TRUE(fs::exists(slotDir() / PlayerData::kSaveFileName));
  EXPECT_TRUE(fs::exists(slotDir() / "Forest.dat"));
  EXPECT_TRUE(control->isInvoking("showSaveFail"));  // "Progress saved!" 3.5 s after arriving
}

TEST_F(MapChange, ASaveThatFailsOnArrivalStillLiftsTheCoverAndNeverClaimsSuccess) {
  playAtHome();
  travel("Prefabs/map/Forest");
  // The slot's folder can no longer be written: a plain file stands where it was.
  const fs::path slot = fs::path(vorn::Global::mCurSavePath).parent_path();
  // With a plain file in the folder's place nothing below that path can be opened or created, even
  // by a user whose rights override file permissions.
  fs::remove_all(slot);
  // The unnamed stream closes at the end of this statement, so the file is in place before the
  // journey starts.
  std::ofstream(slot) << "not a folder";
  travel("Prefabs/map/CaveOut");
  EXPECT_FALSE(control->m_loading);
  EXPECT_EQ(control->m_curMap, "CaveOut");
  EXPECT_FALSE(control->isInvoking("showSaveFail"));
  EXPECT_NE(MapScript::getMapDataByName("Forest.dat"), nullptr);  // kept for a later save
}

// The second request comes while m_loading is set. Two loads running side by side would leave two
// map scripts in the scene, so the count is what is checked.
TEST_F(MapChange, ASecondJourneyAskedForDuringALoadWaits) {
  playAtHome();
  control->setNextMap("Prefabs/map/Forest", 0, false, false);
  control->toNextMap();
  control->setNextMap("Prefabs/map/CaveOutSide", 0, false, false);
  control->toNextMap();
  // Ends with the load, or after 60 steps of 0.1 s, that is 6 s, if it never finishes.
  for (int i = 0; i < 60 && control->m_loading; ++i) app.step(0.1f);
  EXPECT_EQ(engine::Scene::current().findObjectsOfType<MapScript>().size(), 1u);
}

}  // namespace
