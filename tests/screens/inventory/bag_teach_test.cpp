// The prologue's lessons inside the bag: the pointer on the first weapon drawn, on the detail
// panel's equip button and on the close button; no pointer in a bag without a weapon; the
// companion's lesson over its two steps; the repair lesson's hint in each language, and no step
// for a repair panel of another item.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/bag/bag_view.hpp"
#include "story/tutorial/guid_view.hpp"
#include "tests/screens/inventory/item_screen_fixture.hpp"

namespace inventory_test {
namespace {

class BagTeachTest : public ItemScreenTest {
 protected:
  // The bag opened with one lesson open again.
  BagView* openWithLesson(teachIdx lesson) {
    PlayerData::removetTeach(lesson);
    return openBag();
  }
  static GuidView* pointer(BagView* bag) {
    return bag->mTeachPanel && !bag->mTeachPanel->isDestroyQueued() ? bag->mTeachPanel->getComponent<GuidView>() : nullptr;
  }
  static engine::GameObject* target(BagView* bag) {
    GuidView* guide = pointer(bag);
    return guide ? guide->mTarget.get() : nullptr;
  }
  static engine::GameObject* cell(BagView* bag, int i) {
    return bag->gameObject()->find("Canvas/Panel/bg/grid/Content/row/" + std::to_string(i));
  }
};

TEST_F(BagTeachTest, TheEquipLessonPointsAtTheFirstWeaponDrawnThenTheEquipButtonThenTheCloseButton) {
  carryApart(kAxe, 1);
  carryApart(kKnife, 1);
  BagView* bag = openWithLesson(teachIdx_equipWp);
  ASSERT_TRUE(pointer(bag));
  ASSERT_TRUE(bag->m_teachTargetObj);
  EXPECT_EQ(target(bag), bag->m_teachTargetObj.get());
  // The grid is sorted by stars: the one-star knife is drawn before the two-star axe.
  EXPECT_EQ(bag->m_teachTargetObj.get(), cell(bag, 0));
  EXPECT_EQ(bag->m_usedSlot->at(0).m_Dataidx, kKnife);
  EXPECT_FALSE(pointer(bag)->mTxtPanel->activeSelf());
  EXPECT_EQ(pointer(bag)->gameObject()->getComponent<engine::ui::Image>()->color().a, 0);

  bag->showDetail(bag->m_usedSlot->at(0).m_mbIdx, 1);
  EXPECT_EQ(target(bag), bag->m_detailPanel->find("bg/btn_equip"));
  EXPECT_EQ(pointer(bag)->mDescrib->text(), "Click on Usage items.");
  bag->keyEquipMaterial();
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_equipWp));
  EXPECT_EQ(target(bag), bag->gameObject()->find("Canvas/Panel/bg/btn_exit"));
}

TEST_F(BagTeachTest, ABagWithoutAWeaponShowsNoPointerAndLeavesTheLessonOpen) {
  carryApart(kBerries, 2);
  BagView* bag = openWithLesson(teachIdx_equipWp);
  frames(3);
  EXPECT_FALSE(bag->m_teachTargetObj);
  EXPECT_FALSE(pointer(bag));
  EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_equipWp));
}

TEST_F(BagTeachTest, TheCompanionsLessonShowsItsSecondStepOnTheButtonAndEndsOnTheNextRedraw) {
  BagView* bag = openBag();
  bag->m_isRole = false;
  PlayerData::removetTeach(teachIdx_teammate);
  engine::GameObject* first = bag->gameObject()->find("Canvas/Panel/bg/teammate_teach1");
  engine::GameObject* second = bag->gameObject()->find("Canvas/Panel/bg/teammate_teach2");
  bag->teammateTeach(0);
  ASSERT_TRUE(pointer(bag));
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(target(bag), first);
  bag->teammateTeach(1);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(target(bag), second);
  EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_teammate));
  // A redraw of the companion's panel (the view does one when it is enabled and one when it
  // starts, so two in a row end the lesson at once).
  bag->teammateTeach(0);
  EXPECT_FALSE(pointer(bag));
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_teammate));
  // In the player's form the lesson is not there.
  PlayerData::removetTeach(teachIdx_teammate);
  bag->m_isRole = true;
  bag->teammateTeach(0);
  EXPECT_FALSE(pointer(bag));
}

TEST_F(BagTeachTest, TheRepairLessonsHintIsChineseForBothChineseLanguages) {
  struct Case {
    vorn::res_Location language;
    const char* hint;
  };
  const Case cases[] = {
      {vorn::res_Location_en, "When holding the following two repair tools, you can restore the durability value of items here!!"},
      {vorn::res_Location_cht, "当持有如下两种修复工具时可以在这里回复物品耐久值!"},
      {vorn::res_Location_ch, "当持有如下两种修复工具时可以在这里回复物品耐久值!"},
  };
  for (const Case& c : cases) {
    vorn::Global::m_curLanguage = c.language;
    MaterialRef crowbar = carryApart(kCrowbar, 1, 10);
    BagView* bag = openWithLesson(teachIdx_Repair);
    bag->showDetail(crowbar->m_idx, 1);
    frames(2);
    ASSERT_TRUE(pointer(bag)) << c.language;
    EXPECT_EQ(target(bag), bag->repairObjOne.get());
    bag->showResetPancel();
    EXPECT_EQ(target(bag), bag->repairObjTwo.get());
    EXPECT_EQ(pointer(bag)->mDescrib->text(), c.hint) << c.language;
    frames(216);
    EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_Repair));
    EXPECT_FALSE(pointer(bag));
    EXPECT_TRUE(bag->repairTip->activeSelf());
    bag->hideRepairTip();
    EXPECT_FALSE(bag->repairTip->activeSelf());
    bag->keyExit();
    frames(2);
  }
}

TEST_F(BagTeachTest, ACrowbarThatNeedsNoRepairStartsNoLessonAndItsPanelStillCloses) {
  MaterialRef crowbar = carryApart(kCrowbar, 1);
  BagView* bag = openWithLesson(teachIdx_Repair);
  bag->showDetail(crowbar->m_idx, 1);
  frames(2);
  EXPECT_FALSE(bag->isExeuatTeach);
  EXPECT_FALSE(pointer(bag));
  EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_Repair));
  bag->keyExitDetail();
  EXPECT_FALSE(bag->m_detailPanel->activeSelf());
}

TEST_F(BagTeachTest, TheRepairPanelOfAnotherItemRunsNoLessonStep) {
  MaterialRef knife = wearWeapon(0, kKnife, 10);
  BagView* bag = openWithLesson(teachIdx_Repair);
  bag->showDetail(knife);
  bag->showResetPancel();
  frames(240);
  EXPECT_FALSE(pointer(bag));
  EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_Repair));
}

}  // namespace
}  // namespace inventory_test
