// The world map's transfer panel: the storehouse's pages and "(N)", moves both ways, the bag's
// locked cells and bought slots, a full bag, and the exit that unpacks.
#include <gtest/gtest.h>

#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/world_map/big_map.hpp"
#include "tests/screens/hud/map_screens_fixture.hpp"
#include "world/control/game_control.hpp"

using vorn::Common::GameData;

namespace hud_test {
namespace {

constexpr int kBlueprint = 151;
constexpr int kStone = 2;  // 50 a stack

class TransferTest : public MapScreensTest {
 protected:
  void SetUp() override {
    MapScreensTest::SetUp();
    openHud();
    PlayerData::completeTeach(teachIdx_cangku);  // no starter food, no pointer
    // The exit test depends on this map when it expects no entrance switch.
    control()->m_curMap = "CaveOut";
  }
  // Returns the first storehouse entry with this data id, or null if there is none. Tests need the
  // entry itself because moveItem takes its m_idx, not the data id.
  MaterialRef store(int dataId, int count) {
    playerMaterialManager::AddMaterial(dataId, count);
    for (const auto& [idx, mb] : playerMaterialManager::AllMaterals())
      if (mb->m_matIdx == dataId) return mb;
    return nullptr;
  }
  // Gives null when no view is current or the top one has no bigMap. Tests fill the storehouse
  // first, since they read the panel's pages as soon as it is open.
  bigMap* openPanel() {
    GameView* shown = hud;
    shown->showPickUpView();
    frames(2);
    engine::GameObject* top = vorn::UI::UIManager::GetCurrViewObj();
    return top ? top->getComponent<bigMap>() : nullptr;
  }
  // Covers the storehouse alone; what has moved to the bag is no longer in it.
  static int storedCount(int dataId) { return playerMaterialManager::getMaterialNumByMaterialDataIdx(dataId); }
};

// With a capacity of 10, one move takes 10 of the 25 arrows and leaves 15, which the panel's total
// shows as "(15)".
TEST_F(TransferTest, AStackMovesAsMuchAsItsRecordStacks) {
  (**GameData::m_materialData.find(kArrow)).m_Capacity = 10;
  const MaterialRef arrows = store(kArrow, 25);
  bigMap* panel = openPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->m_curPageIdx, Page_idx_wq);
  ASSERT_EQ(panel->m_materials[Page_idx_wq].size(), 1u);
  // Here -1 sends a storehouse entry to the bag, and 0 below sends a bag cell's entry back, named
  // by the cell's m_mbIdx.
  panel->moveItem(arrows->m_idx, -1);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 10);
  EXPECT_EQ(storedCount(kArrow), 15);
  EXPECT_EQ(panel->m_normalSlot[0].m_num, 10);
  EXPECT_EQ(panel->m_StoreNumText->text(), "(15)");
  // And back: the bag's cell returns its whole count.
  panel->moveItem(panel->m_normalSlot[0].m_mbIdx, 0);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 0);
  EXPECT_EQ(storedCount(kArrow), 25);
}

TEST_F(TransferTest, AWeaponGoesAndComesBackWithItsDurability) {
  // Built by hand rather than through store(), because the durability has to be set on the weapon
  // object before it is added.
  auto knife = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::createMaterial(kKnife));
  knife->m_num = 1;
  knife->m_curAttr.m_curDurability = 37;
  playerMaterialManager::AddMaterial(knife);
  bigMap* panel = openPanel();
  panel->moveItem(knife->m_idx, -1);
  ASSERT_FALSE(panel->m_normalSlot[0].empty());
  // 37 must survive both directions: first in the bag cell, then on the weapon that returns to the
  // page.
  EXPECT_EQ(panel->m_normalSlot[0].m_Durability, 37);
  EXPECT_EQ(storedCount(kKnife), 0);
  panel->moveItem(panel->m_normalSlot[0].m_mbIdx, 0);
  // Stops the test before the page is indexed if the knife did not come back.
  ASSERT_EQ(panel->m_materials[Page_idx_wq].size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<Weapon>(panel->m_materials[Page_idx_wq][0])->getDurability(), 37);
}

// The total counts pieces: 1 worn knife, 5 blueprints and 2 berries make 8. The page button counts
// cells instead, so the 2 berries in one stack show as "1".
TEST_F(TransferTest, TheTotalCountsWornPiecesAndBlueprintsThatHaveNoCell) {
  wearWeapon(0, kKnife, 50);
  store(kBlueprint, 5);
  store(kBerries, 2);
  bigMap* panel = openPanel();
  EXPECT_EQ(panel->m_StoreNumText->text(), "(8)");
  EXPECT_TRUE(panel->m_materials[Page_idx_wq].empty());
  EXPECT_EQ(panel->m_materials[Page_idx_sw].size(), 1u);
  EXPECT_EQ(panel->mpageBtns[Page_idx_sw]->gameObject()->find("txt_num")->getComponent<engine::ui::Text>()->text(), "1");
  // The loadout shows the worn knife.
  EXPECT_TRUE(panel->m_equipRoot->find("wp0/icon")->activeSelf());
  // A worn piece shows its icon in place of the slot's name, while the empty second slot has no
  // icon.
  EXPECT_FALSE(panel->m_equipRoot->find("wp0/name")->activeSelf());
  EXPECT_FALSE(panel->m_equipRoot->find("wp1/icon")->activeSelf());
}

TEST_F(TransferTest, AFullBagRefusesWithAToastAndNothingMoves) {
  const MaterialRef berries = store(kBerries, 3);
  // Ten full stacks of 50 take up all ten slots, leaving no cell for the berries.
  PlayerData::m_bagData.addMaterial(kStone, 50 * 10, nullptr);
  bigMap* panel = openPanel();
  panel->moveItem(berries->m_idx, -1);
  EXPECT_EQ(storedCount(kBerries), 3);
  // Comparing the whole list also proves that the refusal raises one toast, not several.
  EXPECT_EQ(toastsOf(*panel), std::vector<std::string>{"Bag is full!"});
}

// Rows hold five cells, plus one locked row at the end: 10 slots give 2 + 1 = 3 rows, and 20 give
// 4 + 1 = 5.
TEST_F(TransferTest, TheBagGridHasALockedRowAndBoughtSlotsShowAtOnce) {
  bigMap* panel = openPanel();
  EXPECT_EQ(panel->bagScrollCellNum(), 3);  // two rows of cells, one of locked cells
  PlayerData::m_bagData.Slots(20);
  // The open panel learns of the new slots through this broadcast. No frame runs before the
  // checks, so it has to rebuild within the call.
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_BagSlotChange, nullptr);
  EXPECT_EQ(panel->m_normalSlot.size(), 20u);
  EXPECT_EQ(panel->bagScrollCellNum(), 5);
  EXPECT_EQ(panel->m_SlotText->text(), "0/20");

  // A locked cell opens the main shop.
  frames(1);
  // Index 4 is the last of the five rows, the locked one.
  engine::GameObject* lockedRow = panel->m_bagView->getCellAtIdx(4);
  ASSERT_TRUE(lockedRow);
  EXPECT_TRUE(lockedRow->child(0)->findChild("lock")->activeSelf());
  // Invokes the button directly, so the check does not depend on where the row lies on screen.
  lockedRow->child(0)->getComponent<engine::ui::Button>()->onClick.invoke();
  frames(1);
  EXPECT_EQ(vorn::UI::UIManager::instance->views().back()->m_uiType, vorn::UI::ui_view_view_mainShopView);
}

TEST_F(TransferTest, TheExitUnpacksEverythingAndOffersThePanelAgain) {
  const MaterialRef berries = store(kBerries, 4);
  bigMap* panel = openPanel();
  // Empties the storehouse into the bag, so the 4 berries counted after the exit can only have
  // come from unpacking.
  panel->moveItem(berries->m_idx, -1);
  EXPECT_EQ(storedCount(kBerries), 0);
  control()->pickItemView = false;  // as leaving home left it
  panel->keyExitView();
  frames(1);
  EXPECT_EQ(PlayerData::m_bagData.usedSlots(), 0);
  EXPECT_EQ(storedCount(kBerries), 4);
  EXPECT_TRUE(control()->pickItemView);
  EXPECT_FALSE(control()->m_showEntranceSwitch);  // at the cave: no switch
  engine::GameObject* top = vorn::UI::UIManager::GetCurrViewObj();
  // Passes with no current view or with a different one; only a transfer panel still on top fails.
  EXPECT_FALSE(top && top->getComponent<bigMap>());
}

}  // namespace
}  // namespace hud_test
