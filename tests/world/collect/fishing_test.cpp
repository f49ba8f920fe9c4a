// Fishing: bait, the bite after 5 s, reeling in inside or outside the countdown, a rod that
// breaks with bait loaded, and the weights of the catch.
#include <gtest/gtest.h>

#include <set>

#include "combat/player/player_logic.hpp"
#include "framework/clock/time_unit.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "tests/world/collect/collect_fixture.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "world/collect/collect_area.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace collect_test {
namespace {

// Each test begins with the player standing at a pond that yields kRawFish, the rod in slot 0 and
// a single bait loaded.
class FishingTest : public CollectTest {
 protected:
  void SetUp() override {
    CollectTest::SetUp();
    spot = makePoint("pond", {0, 0}, {kRawFish}, {1});
    spot->m_canFish = true;
    spot->m_needGoods = {kRod};
    spot->m_roleCollectAnimation = "A_FishingCast";
    // The new point gets a frame with its fields already set, before the player is equipped and
    // enters it.
    frames(1);
    rod = equip(kRod);
    bait(1);
    enter(spot);
  }
  // Writes the kind and count of slot 0 directly, without taking bait from the bag. Bait found in
  // the bag later was therefore put there by the game.
  void bait(int n) {
    PlayerData::m_curUsedBullet[0] = kBait;
    PlayerData::setCurUsedBulletNum(0, n);
  }
  // The reel-in animation ended.
  void reeledIn() {
    // The flag is cleared by hand and the completion check called at once, so the catch is settled
    // without playing the animation through.
    control->m_playerControl->m_isfishing = false;
    control->checkFishComplete();
  }
  CollectArea* spot = nullptr;
  int rod = 0;
};

// A spent slot holds kind -1 as well as count 0. The two waits add up to 4.9 s and then 5.1 s, one
// on each side of the five-second bite.
TEST_F(FishingTest, CastingTheLastBaitEmptiesTheSlotAndTheFishBitesAfterFiveSeconds) {
  control->CollectBtnSelected();
  EXPECT_TRUE(control->isFishing());
  EXPECT_EQ(PlayerData::m_curUsedBullet[0], -1);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 0);
  seconds(4.9f);
  EXPECT_NE(control->m_fishTc->getState(), TimeCounter::Time_State_end);
  seconds(0.2f);
  EXPECT_EQ(control->m_fishTc->getState(), TimeCounter::Time_State_end);
}

TEST_F(FishingTest, ReelingInAtFiveAndAHalfSecondsCatchesAFish) {
  control->CollectBtnSelected();
  seconds(5.5f);
  control->startFishing();  // the fishing button: reel in
  EXPECT_EQ(control->m_playerControl->m_bodyAnimation->state().currentName(0), "A_FishingRetract");
  reeledIn();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kRawFish), 1);
}

// Two ways to miss: 3 s is before the bite, and in the second cast the bite comes but the
// countdown is reset before anyone reels in.
TEST_F(FishingTest, ReelingInAtThreeSecondsOrNeverCatchesNothing) {
  control->CollectBtnSelected();
  seconds(3);
  control->startFishing();
  reeledIn();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kRawFish), 0);

  // The first cast used up the only bait, so the slot must be filled again.
  bait(1);
  control->CollectBtnSelected();
  seconds(5.5f);
  control->resetFishTimeCount();  // the countdown ring ran out
  reeledIn();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kRawFish), 0);
}

TEST_F(FishingTest, NoBaitNoCast) {
  bait(0);
  // Kind -1 with count 0 is the same empty state that casting the last bait leaves behind.
  PlayerData::m_curUsedBullet[0] = -1;
  control->CollectBtnSelected();
  EXPECT_FALSE(control->isFishing());
}

// Of three loaded baits the cast spends one, so the break must return two to the bag and leave the
// slot's count at 0.
TEST_F(FishingTest, ARodThatBreaksGivesItsLoadedBaitBack) {
  bait(3);
  std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(rod))->m_curAttr.m_curDurability = 1;
  control->CollectBtnSelected();
  seconds(5.5f);
  control->startFishing();
  reeledIn();
  // The rod can be repaired: it stays in its slot, put away.
  EXPECT_EQ(PlayerData::getUsedWeapon(0), rod);
  EXPECT_EQ(PlayerData::getCurUsedWeaponPosIdx(), -1);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBait), 2);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 0);
}

// The cast spends the only bait and sets the slot's kind to -1 before the rod breaks, so there is
// nothing valid to give back.
TEST_F(FishingTest, ARodThatBreaksOnItsLastBaitReturnsNothing) {
  std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(rod))->m_curAttr.m_curDurability = 1;
  control->CollectBtnSelected();
  // Reeling in before the bite keeps a fish out of the bag, so the size of 0 speaks for the
  // returned bait alone.
  seconds(3);
  control->startFishing();
  reeledIn();
  EXPECT_EQ(PlayerData::m_bagData.m_normalGoods.size(), 0u);  // no item -1 made up
}

// Draws 40 catches directly, without casting. With fair, independent draws the chance that one of
// the two kinds never turns up is 2 / 2^40, about two in a million million.
TEST_F(FishingTest, EqualWeightsCatchBothFishes) {
  spot->m_collectMaterialIdx = {kRawFish, kBerries};
  spot->m_collectMaterialNum = {1, 1};
  std::set<int> caught;
  for (int i = 0; i < 40; ++i) {
    PlayerData::m_bagData.clear();
    control->fishCollect();
    // The map's key is not the item's kind, so the kind is read from m_matIdx.
    for (const auto& [idx, mb] : PlayerData::m_bagData.m_normalGoods) caught.insert(mb->m_matIdx);
  }
  EXPECT_EQ(caught, (std::set<int>{kRawFish, kBerries}));
}

}  // namespace
}  // namespace collect_test
