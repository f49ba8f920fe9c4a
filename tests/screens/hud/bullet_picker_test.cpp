// The HUD's ammunition picker: where it opens over each slot, its rows from the storehouse at home
// and from the bag elsewhere, the stars of the weapon on every row, and the shots it moves.
#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/world_links.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

// Opens the HUD with a knife in slot 0 and a bow in slot 2. The arrows' capacity is fixed at 20
// because the expected rows are stacks of that size.
class BulletPickerTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    vorn::Common::GameData::m_materialData.find(kArrow)->get()->m_Capacity = 20;
    wearWeapon(0, kKnife, 80);
    wearWeapon(2, kBow, 60);
    openHud();
  }
  // atHome replaces a link that outlives the test, so it is put back before the rest of the
  // fixture is taken down.
  void TearDown() override {
    world_links::restoreLinks();
    HudFixture::TearDown();
  }
  void atHome(bool home) {
    world_links::links().isInHome = [home] { return home; };
  }
  engine::GameObject* content() { return node("bulletPanel/bulletSelected/content"); }
  // The rows' counts, "unload" for the unload row.
  std::vector<std::string> rows() {
    // Inactive rows are children too and must be left out, or the list would hold rows the player
    // cannot see.
    std::vector<std::string> out;
    for (size_t i = 0; i < content()->childCount(); ++i) {
      engine::GameObject* row = content()->child(i);
      if (!row->activeSelf()) continue;
      if (row->findChild("Text1")->activeSelf()) {
        out.push_back("unload");
        continue;
      }
      out.push_back(row->findChild("Text")->getComponent<engine::ui::Text>()->text());
    }
    return out;
  }
  // All arrows wherever they lie: bag, storehouse and slot 2, the last only when it is loaded with
  // arrows. Loading and unloading may move shots but must keep this sum.
  static int shots() {
    return PlayerData::m_bagData.numOfMaterial(kArrow) + playerMaterialManager::getMaterialNumByMaterialDataIdx(kArrow) +
           (PlayerData::m_curUsedBullet[2] == kArrow ? PlayerData::getCurUsedBulletNum(2) : 0);
  }
};

// The storehouse's 45 arrows show as 20, 20 and 5. The bag's 5 are not listed at home, since
// adding them would change the rows.
TEST_F(BulletPickerTest, AtHomeThePickerListsTheStorehouseOverTheSlotWithTheWeaponsStars) {
  atHome(true);
  playerMaterialManager::AddMaterial(kArrow, 45);
  PlayerData::m_bagData.addMaterial(kArrow, 5, nullptr);
  hud->keyChangeBullet(2);
  EXPECT_TRUE(hud->m_selectedBulletPanel->activeSelf());
  EXPECT_FLOAT_EQ(node("bulletPanel/bulletSelected")->transform().localPosition().x, 105);
  EXPECT_EQ(rows(), (std::vector<std::string>{"20", "20", "5"}));
  engine::GameObject* first = content()->child(0);
  EXPECT_TRUE(first->findChild("star0")->activeSelf());  // the bow's one star, not the arrows'
  EXPECT_FALSE(first->findChild("star1")->activeSelf());

  const int before = shots();
  // Takes 20 of the 45, leaving 25; unloading afterwards must bring the sum back to what it was.
  hud->keyEquipBullet(2, kArrow, 20);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(2), 20);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(kArrow), 25);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 5);  // the bag is not touched at home
  hud->keyPutOffBullet(2);
  EXPECT_EQ(shots(), before);
  EXPECT_EQ(node("Image_wpbg/btnWp2/bulletbtn/Text")->activeSelf(), false);

  hud->keyChangeBullet(0);
  EXPECT_FLOAT_EQ(node("bulletPanel/bulletSelected")->transform().localPosition().x, -105);
}

// The bag's three slots are full: 40 arrows fill two and the other material the third. The 12
// loaded shots have nowhere to go, so both loading 20 and unloading are refused with the same
// toast and change nothing.
TEST_F(BulletPickerTest, AwayTheBagGivesAndAFullBagKeepsTheLoadedShots) {
  atHome(false);
  PlayerData::m_bagData.Slots(3);
  PlayerData::m_bagData.addMaterial(kArrow, 40, nullptr);  // two full slots
  PlayerData::m_bagData.addMaterial(2, 50, nullptr);       // and stone in the third
  PlayerData::m_curUsedBullet[2] = kArrow;
  PlayerData::setCurUsedBulletNum(2, 12);
  hud->keyChangeBullet(2);
  EXPECT_EQ(rows(), (std::vector<std::string>{"20", "20", "unload"}));
  hud->keyEquipBullet(2, kArrow, 20);
  hud->keyPutOffBullet(2);
  const std::string full = vorn::Common::GameData::getMsgByKey(TextKey::key_bagisfull);
  EXPECT_EQ(toasts(), (std::vector<std::string>{full, full}));
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(2), 12);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 40);

  // With a slot free the swap goes through: the 12 go back and 20 are loaded, with no arrow gained
  // or lost.
  PlayerData::m_bagData.removeMaterial(2, 50, true);
  const int before = shots();
  hud->keyEquipBullet(2, kArrow, 20);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(2), 20);
  EXPECT_EQ(shots(), before);
}

// The storehouse is emptied while the picker is open, so its row offers 20 arrows that no longer
// exist. Choosing it must keep the 3 loaded shots and must not take the stock below 0.
TEST_F(BulletPickerTest, ARowWhoseStackIsGoneLoadsNothing) {
  atHome(true);
  playerMaterialManager::AddMaterial(kArrow, 20);
  PlayerData::m_curUsedBullet[2] = kArrow;
  PlayerData::setCurUsedBulletNum(2, 3);
  hud->keyChangeBullet(2);
  playerMaterialManager::RemoveMaterialByDataIdx(kArrow, 20);
  hud->keyEquipBullet(2, kArrow, 20);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(2), 3);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(kArrow), 0);
}

}  // namespace
}  // namespace hud_test
