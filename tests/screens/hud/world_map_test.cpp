// The world map: the cloud cover and the map nodes by the unlocked maps (whole names), the player
// marker, the description panel, and travel from a field map and from home.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/world_map/big_map.hpp"
#include "tests/screens/hud/map_screens_fixture.hpp"
#include "combat/player/player_logic.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace hud_test {
namespace {

// Opens the HUD and then the map as a dialog on top of it. The maps to unlock are set before
// openMap, because the cover and the locks are checked right after the opening.
class WorldMapTest : public MapScreensTest {
 protected:
  void SetUp() override {
    MapScreensTest::SetUp();
    openHud();
  }
  bigMap* openMap(bool toPickup = false) {
    auto* map = dynamic_cast<bigMap*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_BigMap, nullptr));
    EXPECT_TRUE(map);
    if (map) map->toPickup = toPickup;
    frames(2);
    return map;
  }
  static bigMap* topMap() {
    // Null when no dialog is open, which the travel tests use to check that the map has closed.
    engine::GameObject* top = vorn::UI::UIManager::GetCurrViewObj();
    return top ? top->getComponent<bigMap>() : nullptr;
  }
  // The cloud pieces hidden, in order.
  static std::vector<int> uncovered(const bigMap& map) {
    std::vector<int> out;
    // A piece counts as withdrawn when it is inactive. The indices come out in ascending order, so
    // they compare directly with the expected lists.
    for (size_t k = 0; k < map.m_clouePawn->childCount(); ++k)
      if (!map.m_clouePawn->child(k)->activeSelf()) out.push_back(static_cast<int>(k));
    return out;
  }
  static engine::GameObject* node(const bigMap& map, const char* name) { return map.m_content->findChild(name); }
  // The name must be that of a node under the map's content, since the result of the search is
  // used without a check.
  static bool locked(const bigMap& map, const char* name) { return node(map, name)->findChild("lock")->activeSelf(); }
};

TEST_F(WorldMapTest, TheCoverWithdrawsToTheFurthestRegionUnlocked) {
  // The furthest unlocked region decides alone: Jungle_07 withdraws pieces 0 to 5 although the
  // maps before it are still locked. Piece 0 is withdrawn in every case, even when no unlocked map
  // lies along the order.
  const struct {
    const char* name;
    std::initializer_list<const char*> unlocked;
    std::vector<int> uncovered;
  } cases[] = {
      {"nothing along the order", {"Seaside_01"}, {0}},
      {"the field outside the cave", {"CaveOutSide"}, {0}},
      {"as far as the ridge, whatever lies between", {"CaveOutSide", "Jungle_07"}, {0, 1, 2, 3, 4, 5}},
      // "CaveOut" is not "CaveOutSide", nor "Jungle_0" any jungle.
      {"names compared whole", {"CaveOut", "Jungle_0"}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the unlocked maps of the case before, and must come before the map is opened.
    unlockOnly(c.unlocked);
    bigMap* map = openMap();
    EXPECT_EQ(uncovered(*map), c.uncovered);
    map->keyExit();
    frames(1);
  }
}

TEST_F(WorldMapTest, AMapUnlockedDuringPlayOpensItsRegionsOnTheNextOpening) {
  unlockOnly({"CaveOutSide", "Jungle_03"});
  // An unlock during play leaves two traces, the last unlocked map and its entry in the list, so
  // the test sets both. Seaside_08 then adds piece 6 to the six that Jungle_07 withdraws in the
  // test above.
  PlayerData::m_lastUnLockMap = "Prefabs/map/Seaside_08";
  PlayerData::m_curUnlockMap.push_back("Prefabs/map/Seaside_08");
  bigMap* map = openMap();
  EXPECT_EQ(uncovered(*map), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(locked(*map, "Seaside_08"));
}

TEST_F(WorldMapTest, HomeUnlockedLeavesTheFieldOutsideLockedAndTheMarkerAtHome) {
  // CaveOut is the beginning of the name CaveOutSide, so a comparison by prefix would wrongly
  // unlock the field here.
  unlockOnly({"CaveOut", "Jungle_03"});
  control()->m_curMap = "CaveOut";
  bigMap* map = openMap();
  EXPECT_FALSE(locked(*map, "CaveOut"));
  EXPECT_TRUE(locked(*map, "CaveOutSide"));
  EXPECT_TRUE(node(*map, "CaveOutSide")->activeSelf());  // every map shows
  EXPECT_EQ(map->m_playerPosImg->parent(), node(*map, "CaveOut"));
  const engine::Vec2 at = node(*map, "CaveOut")->transform().localPosition();
  // The content is shifted by the opposite of the node's position, which centres the view on it. A
  // node at (300, -120) puts the content at (-300, 120).
  EXPECT_EQ(map->m_content->transform().localPosition(), (engine::Vec2{-at.x, -at.y}));

  // A locked node answers with a toast: no panel, no journey.
  map->keyDestination("Prefabs/map/CaveOutSide");
  EXPECT_FALSE(map->m_curMapDes->activeSelf());
  EXPECT_TRUE(control()->m_nextMap.empty());
  EXPECT_EQ(toastsOf(*map), std::vector<std::string>{"Not unlocked yet!"});
  map->showMapDes("");  // nothing chosen yet: the same refusal
  EXPECT_TRUE(control()->m_nextMap.empty());
  EXPECT_EQ(toastsOf(*map).size(), 2u);
  // A frame is run so that a queued close would take effect. The refusals must leave the map open.
  frames(1);
  EXPECT_EQ(topMap(), map);
}

TEST_F(WorldMapTest, TheDescriptionShowsNineItemsAndLeavesAGapForAMonsterWithoutAPicture) {
  // The lists run in parallel by monster. Bear is third, so its attack is 12 from "10,11,12", and
  // its drops are the third group between slashes, 16,6,13. Twelve items are listed, more than the
  // panel shows.
  useMapRecords({{"Jungle_03", "Forest", "1,2,3,4,5,6,7,8,9,10,11,12", "t_Wolf,NoSuchPicture,Bear", "10,11,12",
                  "1,2,3", "16,6/13/16,6,13"}});
  unlockOnly({"Jungle_03"});
  bigMap* map = openMap();
  map->keyDestination("Prefabs/map/Jungle_03");
  ASSERT_TRUE(map->m_curMapDes->activeSelf());
  EXPECT_EQ(map->mapName->text(), "Forest");
  int itemsShown = 0;
  // Adds one for each active child, so the places left hidden do not count.
  for (size_t i = 0; i < map->m_foodPance->childCount(); ++i) itemsShown += map->m_foodPance->child(i)->activeSelf();
  EXPECT_EQ(itemsShown, 9);
  EXPECT_TRUE(map->m_monsterPance->child(0)->activeSelf());
  // The place without a picture is hidden, not closed up. Bear therefore stays at index 2, in step
  // with its attack value and drops.
  EXPECT_FALSE(map->m_monsterPance->child(1)->activeSelf());
  EXPECT_TRUE(map->m_monsterPance->child(2)->activeSelf());
  EXPECT_EQ(map->m_monsterPance->child(2)->find("hp/atk")->getComponent<engine::ui::Text>()->text(), "12");
  EXPECT_FALSE(map->m_noMonster->activeSelf());
  EXPECT_FALSE(map->m_noRescour->activeSelf());

  // A monster's drop opens the compact card of that drop.
  step(0.6f);  // the panel has slid in
  tap(map->m_monsterPance->child(2)->find("food/2"));
  frames(1);
  auto* card = vorn::UI::UIManager::GetCurrViewObj()->getComponent<itemDesView>();
  ASSERT_TRUE(card);
  // The drop tapped is number 2 counted from zero, the last of Bear's 16, 6 and 13.
  EXPECT_EQ(card->m_curIdx, 13);
  EXPECT_TRUE(card->isShowSmallDes);
}

TEST_F(WorldMapTest, TravelFromAFieldMapGoesStraightToTheFirstEntry) {
  unlockOnly({"Seaside_01", "CaveOutSide", "Jungle_03"});
  control()->m_curMap = "Seaside_01";
  bigMap* map = openMap();
  map->keyDestination("Prefabs/map/Jungle_03");
  map->showMapDes("");
  // The target is set at once, but the current map changes only after the journey has had time to
  // run.
  EXPECT_EQ(control()->m_nextMap, "Prefabs/map/Jungle_03");
  step(3);
  EXPECT_EQ(control()->m_curMap, "Jungle_03");
  EXPECT_EQ(topMap(), nullptr);
  ASSERT_TRUE(control()->m_mapScript);
  const engine::Vec2 at = control()->m_playerControl->transform().position();
  // Entry 0 is the first entry. The position is compared by distance, so a small offset on arrival
  // is accepted.
  EXPECT_LT(engine::length(at - control()->m_mapScript->entryPosition(0)), 0.3f);
}

TEST_F(WorldMapTest, TravelFromHomeOpensTheTransferPanelFirst) {
  unlockOnly({"CaveOut", "CaveOutSide", "Jungle_03"});
  control()->m_curMap = "CaveOut";
  bigMap* map = openMap();
  map->keyDestination("Prefabs/map/Jungle_03");
  map->showMapDes("");
  frames(2);
  bigMap* panel = topMap();
  ASSERT_TRUE(panel);
  // The transfer panel is a bigMap as well, so its type alone would not show that a second dialog
  // has opened.
  EXPECT_NE(panel, map);
  EXPECT_TRUE(panel->toPickup);
  EXPECT_TRUE(panel->m_ItemView->activeSelf());
  // From home the journey waits for the transfer panel. The player is still in CaveOut until
  // changeMap is called on it.
  EXPECT_EQ(control()->m_curMap, "CaveOut");
  panel->changeMap();
  step(3);
  EXPECT_EQ(control()->m_curMap, "Jungle_03");
}

}  // namespace
}  // namespace hud_test
