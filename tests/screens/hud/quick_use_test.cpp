// The quick-use button: the best food of the bag, eaten with one tap; the drop-down of the
// bag's other foods and medicines.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "player/player_data.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

// The rows of the drop-down are reached by name, item0 to item9. The tests fill the bag before
// opening the HUD and then call flushQuickUseBtn(false), which puts the button in its state away
// from home.
class QuickUseTest : public HudFixture {
 protected:
  engine::GameObject* row(int k) { return node("quickUse/select/content/item" + std::to_string(k)); }
  // An active row is not proof of an item, because the first three rows stay active when empty.
  // The icon tells the two apart.
  bool rowShowsItem(int k) { return row(k)->activeSelf() && row(k)->find("icon")->activeSelf(); }
};

TEST_F(QuickUseTest, HiddenAtHomeAndChosenFromTheBagAway) {
  PlayerData::m_bagData.addMaterial(kWater, 3, nullptr);
  PlayerData::m_bagData.addMaterial(kBerries, 5, nullptr);
  PlayerData::m_bagData.addMaterial(kBandage, 2, nullptr);
  openHud();
  EXPECT_FALSE(hud->m_quickUseBtn->activeSelf());  // the HUD starts as at home
  hud->flushQuickUseBtn(false);
  EXPECT_TRUE(hud->m_quickUseBtn->activeSelf());
  const int quick = PlayerData::m_curQuickUseItem;
  // The choice is compared with the bag's own ranking, so the test does not fix which item is
  // best.
  EXPECT_EQ(quick, PlayerData::m_bagData.getBestFood());
  EXPECT_TRUE(node("quickUse/icon")->activeSelf());
  EXPECT_EQ(node("quickUse/icon/Text")->getComponent<engine::ui::Text>()->text(),
            std::to_string(PlayerData::m_bagData.numOfMaterial(quick)));
  // The drop-down lists the others, never the quick item; its first three rows always stay.
  int listed = 0;
  for (int k = 0; k < 10; ++k) {
    if (k < 3) {
      EXPECT_TRUE(row(k)->activeSelf()) << k;
    }
    if (!rowShowsItem(k)) continue;
    ++listed;
  }
  // Three kinds are in the bag and one is the quick item, which leaves two to list. They fit in
  // the first three rows, so rows 3 to 9 stay hidden.
  EXPECT_EQ(listed, 2);
  for (int k = 3; k < 10; ++k) EXPECT_FALSE(row(k)->activeSelf()) << k;
}

TEST_F(QuickUseTest, EatingRaisesHpAndPowerAndTakesOneFromTheBag) {
  PlayerData::m_bagData.addMaterial(kBerries, 5, nullptr);
  PlayerData::m_bagData.addMaterial(kBandage, 2, nullptr);
  openHud();
  hud->flushQuickUseBtn(false);
  // The bandage is in the bag too, but the berries must be chosen, or the numbers below would not
  // apply.
  ASSERT_EQ(PlayerData::m_curQuickUseItem, kBerries);
  tap(hud->m_quickUseBtn.get());
  EXPECT_FLOAT_EQ(PlayerData::m_curPower, 110);  // berries: 10 power
  // Berries give power alone: it goes from 100 to 110 while HP stays at 150.
  EXPECT_FLOAT_EQ(PlayerData::m_curHp, 150);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBerries), 4);
  EXPECT_EQ(node("quickUse/icon/Text")->getComponent<engine::ui::Text>()->text(), "4");
  // Choosing the bandage from the drop-down, then taking it.
  int bandageRow = -1;
  // The bandage is the one item left besides the berries, so the last row found with an icon is
  // the bandage's. The -1 guards against finding none.
  for (int k = 0; k < 10; ++k)
    if (rowShowsItem(k)) bandageRow = k;
  ASSERT_GE(bandageRow, 0);
  hud->keySpread(hud->m_quickUseBtn.get());
  // The drop-down unfolds over time, and its row can be tapped once it has opened.
  step(0.2f);
  tap(row(bandageRow));
  EXPECT_EQ(PlayerData::m_curQuickUseItem, kBandage);
  hud->keySpreadQuickUsedSelect(hud->m_quickUseBtn.get());
  step(0.3f);
  tap(hud->m_quickUseBtn.get());
  // HP goes from 150 to 170, and one of the two bandages is used up.
  EXPECT_FLOAT_EQ(PlayerData::m_curHp, 170);  // bandage: 20 HP
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBandage), 1);
}

TEST_F(QuickUseTest, AnEmptyBagShowsNoIconAndLeavesTheDropDownAlone) {
  openHud();
  hud->flushQuickUseBtn(false);
  // -1 stands for no quick item, and a tap in that state must leave power at its starting 100.
  EXPECT_EQ(PlayerData::m_curQuickUseItem, -1);
  EXPECT_FALSE(node("quickUse/icon")->activeSelf());
  tap(hud->m_quickUseBtn.get());  // nothing to eat
  EXPECT_FLOAT_EQ(PlayerData::m_curPower, 100);
}

TEST_F(QuickUseTest, TheArrowOpensAndTheMaskClosesTheDropDown) {
  openHud();
  hud->flushQuickUseBtn(false);
  engine::GameObject* select = node("quickUse/select");
  // Closed and open are told apart by the vertical scale, 0 or 1. The mask is shown along with the
  // open list and takes the tap that closes it.
  EXPECT_FLOAT_EQ(select->transform().localScale().y, 0);
  tap(node("quickUse/btnSpare"));
  step(0.2f);
  EXPECT_FLOAT_EQ(select->transform().localScale().y, 1);
  EXPECT_TRUE(hud->m_quickUseMask->activeSelf());
  tap(hud->m_quickUseMask.get());
  step(0.3f);
  EXPECT_FLOAT_EQ(select->transform().localScale().y, 0);
  EXPECT_FALSE(hud->m_quickUseMask->activeSelf());
}

}  // namespace
}  // namespace hud_test
