// The warehouse lesson on the world map: the starter food, the pointer in transfer mode only, and
// the lesson completed once, by its last step or by leaving at once.
#include <gtest/gtest.h>

#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/world_links.hpp"
#include "screens/hud/world_map/big_map.hpp"
#include "tests/screens/hud/map_screens_fixture.hpp"
#include "world/control/game_control.hpp"

namespace hud_test {
namespace {

// Runs with the HUD open and the home map CaveOut as the current one. The guide link is replaced
// by a counter, so a test can tell how often the lesson was reported as finished, apart from
// whether it is marked as done.
class WarehouseLessonTest : public MapScreensTest {
 protected:
  void SetUp() override {
    MapScreensTest::SetUp();
    openHud();
    control()->m_curMap = "CaveOut";
    // The hook captures this fixture, so TearDown puts the links back before the fixture is gone.
    // Other lessons may report here too, hence the test on the id.
    world_links::links().tellGuide = [this](teachIdx tid) {
      if (tid == teachIdx_cangku) ++completions;
    };
  }
  void TearDown() override {
    world_links::restoreLinks();
    MapScreensTest::TearDown();
  }
  bigMap* open(bool toPickup) {
    auto* map = dynamic_cast<bigMap*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_BigMap, nullptr));
    // Set before the first frame runs, so the frames that follow already see the requested mode.
    if (map) map->toPickup = toPickup;
    frames(3);
    return map;
  }
  static int stored(int dataId) { return playerMaterialManager::getMaterialNumByMaterialDataIdx(dataId); }
  int completions = 0;
};

TEST_F(WarehouseLessonTest, OneBerryOnlyWithAnEmptyBagAndNoStoredFood) {
  const struct {
    const char* name;
    int bagItem;    // -1 none
    int storeItem;  // -1 none
    bool lessonDone;
    int berries;
  } cases[] = {
      {"nothing anywhere", -1, -1, false, 1},
      {"something in the bag", 2, -1, false, 0},
      {"food in the storehouse", -1, 18, false, 0},
      {"stone in the storehouse", -1, 2, false, 1},
      {"the lesson done", -1, -1, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each lesson is one bit of this value. Assigning the whole value also clears the bits of all
    // other lessons.
    PlayerData::m_teachedValue = c.lessonDone ? 1 << teachIdx_cangku : 0;
    PlayerData::m_bagData.clear();
    // Both stores are emptied for each case, because opening the map can itself add a berry. The
    // one from the first case would otherwise count as stored food in the next.
    playerMaterialManager::clearAll();
    if (c.bagItem >= 0) PlayerData::m_bagData.addMaterial(c.bagItem, 1, nullptr);
    if (c.storeItem >= 0) playerMaterialManager::AddMaterial(c.storeItem, 1);
    bigMap* map = open(false);
    EXPECT_EQ(stored(kBerries), c.berries);
    map->keyExit();
    frames(1);
  }
}

TEST_F(WarehouseLessonTest, TheFoodComesOnceAndThePointerOnlyInTransferMode) {
  bigMap* map = open(false);
  EXPECT_EQ(stored(kBerries), 1);
  EXPECT_FALSE(map->mTeachPanel);
  map->keyExit();
  frames(1);
  bigMap* panel = open(true);
  EXPECT_EQ(stored(kBerries), 1);  // the food page is no longer empty
  ASSERT_TRUE(panel->mTeachPanel);
  EXPECT_TRUE(panel->m_ItemView->findChild("teach1")->activeSelf());
  // Its steps: the food tab, the food, the bag.
  panel->m_ItemView->findChild("teach1")->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_FALSE(panel->m_ItemView->findChild("teach1")->activeSelf());
  panel->keyPage(Page_idx_sw);
  ASSERT_EQ(panel->m_materials[Page_idx_sw].size(), 1u);
  panel->moveItem(panel->m_materials[Page_idx_sw][0]->m_idx, -1);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBerries), 1);
  engine::GameObject* last = panel->m_ItemView->findChild("teach2");
  EXPECT_TRUE(last->activeSelf());
  last->getComponent<engine::ui::Button>()->onClick.invoke();
  // The second click on the same button checks that a double tap reports the lesson once:
  // completions stays at 1.
  last->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_cangku));
  EXPECT_FALSE(last->activeSelf());
  // The pointer panel is gone only after a frame has run, so the handle is checked after one.
  frames(1);
  EXPECT_FALSE(panel->mTeachPanel);
}

TEST_F(WarehouseLessonTest, LeavingAtOnceCompletesTheLesson) {
  PlayerData::m_curUnlockMap = {"Prefabs/map/CaveOut", "Prefabs/map/CaveOutSide"};
  control()->setNextMap("Prefabs/map/CaveOutSide", 0, false, true);
  control()->toNextMap();
  frames(3);
  // Here the journey opens the panel, not the test, so it has to be fetched from the top of the
  // UI.
  engine::GameObject* top = vorn::UI::UIManager::GetCurrViewObj();
  bigMap* panel = top ? top->getComponent<bigMap>() : nullptr;
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->mTeachPanel);
  // No lesson step has been done at this point. Leaving alone must mark the lesson as done and
  // report it once.
  panel->changeMap();
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_cangku));
  EXPECT_EQ(completions, 1);
  step(3);
  EXPECT_EQ(control()->m_curMap, "CaveOutSide");
}

}  // namespace
}  // namespace hud_test
