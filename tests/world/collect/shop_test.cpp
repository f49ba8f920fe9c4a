// Shop grants, gold purchases, filling the weapon slots and the wear of the weapon in use.
#include <gtest/gtest.h>

#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "tests/world/collect/collect_fixture.hpp"
#include "combat/debuff/debuff_logic.hpp"
#include "combat/player/player_logic.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_music.hpp"
#include "world/weather/weather_unit.hpp"

namespace collect_test {
namespace {

// Gives the player one item by way of the material manager, for tests that need something to be
// owned already.
void own(int id) {
  MaterialRef item = playerMaterialManager::createMaterial(id);
  item->m_num = 1;
  playerMaterialManager::AddMaterial(item);
}

// A weapon in the bag with the given instance id.
void carry(int weaponId, int instanceId) {
  // The record goes straight into the bag under an id the test picks, so the test can later tell
  // two weapons of the same kind apart.
  MaterialRef weapon = playerMaterialManager::instanceFor(weaponId);
  weapon->m_idx = instanceId;
  weapon->m_num = 1;
  PlayerData::m_bagData.restoreNormal(weapon);
}

// Blueprint 216 is part of the pack but already owned, so its price is added to the pack's gold:
// 600 + 700 = 1300. The other six items are still granted, and bit 4 of ShopIndex records purchase
// 4.
TEST_F(CollectTest, TheArmourPackPaysBackABlueprintAlreadyOwned) {
  own(216);
  control->buySuccess(4);
  // 600 gold, and the price of the good that sells blueprint 216 (700).
  EXPECT_EQ(PlayerData::Gold(), 1300);
  for (int id : {215, 217, 218, 219, 189, 193}) EXPECT_TRUE(playerMaterialManager::getMaterialByDataID(id)) << id;
  EXPECT_NE(PlayerData::ShopIndex & (1 << 4), 0);
}

// Unlike the armour pack, owning one of the goods beforehand adds nothing: the 400 is the pack's
// own gold.
TEST_F(CollectTest, TheRangedPackPaysNothingBackForTheSniperBlueprint) {
  own(155);
  control->buySuccess(5);
  EXPECT_EQ(PlayerData::Gold(), 400);
}

// The balance tells which purchases went through: 1000 - 200 for the slots is 800, the two
// refusals leave it there, and good 13 takes 700, leaving 100.
TEST_F(CollectTest, GoldBuysBagSlotsAndABlueprintAlreadyOwnedIsRefusedUnpaid) {
  PlayerData::Gold(1000);
  control->buyCommodity(1);
  EXPECT_EQ(PlayerData::m_bagData.Slots(), 20);
  EXPECT_EQ(PlayerData::Gold(), 800);
  // Good 12 sells blueprint 215, so owning it first must stop the purchase before any gold is
  // taken.
  own(215);
  control->buyCommodity(12);
  EXPECT_EQ(PlayerData::Gold(), 800);
  control->buyCommodity(3);  // not sold for gold
  EXPECT_EQ(PlayerData::Gold(), 800);
  control->buyCommodity(13);
  EXPECT_EQ(PlayerData::Gold(), 100);
  EXPECT_TRUE(playerMaterialManager::getMaterialByDataID(216));
}

// The pass costs 500, so 1200 becomes 700, and bit 2 of ShopIndex marks it as had.
TEST_F(CollectTest, TheSurvivorPassBoughtWithGoldIsRecordedAsHad) {
  PlayerData::Gold(1200);
  control->buyCommodity(2);
  EXPECT_EQ(PlayerData::Gold(), 700);
  EXPECT_NE(PlayerData::ShopIndex & (1 << 2), 0);
  EXPECT_TRUE(playerMaterialManager::getMaterialByDataID(241));
  EXPECT_TRUE(playerMaterialManager::getMaterialByDataID(231));
  // The remaining 700 would pay for a second pass, so the refusal comes from the record and not
  // from a lack of gold.
  control->buyCommodity(2);
  EXPECT_EQ(PlayerData::Gold(), 700);
}

// Slot 1 is occupied beforehand, which leaves slots 0 and 2 to fill. A knife takes the first and
// the axe the second, and the weapon in hand ends up being the one in slot 2.
TEST_F(CollectTest, EmptySlotsTakeTheBagsWeaponsInTheCandidatesOrder) {
  PlayerData::setUsedWeapon(1, 999, false);
  carry(kKnife, 5);
  carry(kAxe, 9);
  carry(kKnife, 7);
  control->checkWeapon();
  EXPECT_EQ(PlayerData::getUsedWeapon(0), 7);
  EXPECT_EQ(PlayerData::getUsedWeapon(2), 9);
  EXPECT_EQ(PlayerData::getCurUsedWeaponPosIdx(), 2);
  // Of the two knives only number 7 is taken; number 5 must stay in the bag and not fill a further
  // slot.
  EXPECT_NE(PlayerData::m_bagData.getMaterialById(5), nullptr);
}

// Loading moves arrows from the bag to the slot, so the two counts always add up to what was
// carried: 45 gives 30 and 15, while 12 are all loaded and leave 0.
TEST_F(CollectTest, ABowLoadsAtMostThirtyArrows) {
  struct Case {
    int arrows, loaded, left;
  };
  for (const Case& c : {Case{45, 30, 15}, Case{12, 12, 0}}) {
    // The record is reset for each case, so the first case's bow and arrows cannot count in the
    // second, and the bag then gets its slots again.
    PlayerData::resetRecord();
    PlayerData::m_bagData.Slots(10);
    carry(kBow, 50);
    PlayerData::m_bagData.addMaterial(kArrow, c.arrows, nullptr);
    control->checkWeapon();
    EXPECT_EQ(PlayerData::m_curUsedBullet[0], kArrow);
    EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), c.loaded);
    EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), c.left);
  }
}

TEST_F(CollectTest, AWeaponThatBreaksInAFightGivesItsLoadedShotsBack) {
  const int bow = equip(kBow, 1);
  PlayerData::m_curUsedBullet[0] = kArrow;
  PlayerData::setCurUsedBulletNum(0, 7);
  // The record is fetched before the wear, so its durability can still be read whatever the break
  // does to the slot.
  auto record = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(bow));
  // One call wears the bow out. The seven loaded arrows must return to the bag, the slot's count
  // drop to 0 and no weapon remain in hand.
  control->deleDurial();
  EXPECT_LE(record->getDurability(), 0);
  EXPECT_EQ(PlayerData::getCurUsedWeaponPosIdx(), -1);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 7);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 0);
}

// Both debuffs get a frame to take hold before the cure. Only the bleeding may go, so the other
// one shows that the bandage does not clear everything.
TEST_F(CollectTest, FoodEndsTheDebuffsItsListMarks) {
  PlayerLogic* role = control->m_playerControl.get();
  role->addDebuf(30, 1, Debuff_type_liuxue);
  role->addDebuf(30, 1, Debuff_type_du);
  frames(1, 0.1f);
  // Bandages (60) cure bleeding; berries cure nothing.
  control->onPlayerUseHerb(60);
  control->onPlayerUseFood(kBerries);
  // The ended debuff gets frames to leave the object before the components are counted.
  frames(2, 0.1f);
  std::vector<int> left;
  for (DebuffLogic* d : role->gameObject()->getComponents<DebuffLogic>())
    left.push_back(d->BuffType());
  EXPECT_EQ(left, (std::vector<int>{Debuff_type_du}));
}

// Uses the same pair of debuffs but ends one by its kind directly, with no item involved.
TEST_F(CollectTest, ClearingOneKindOfDebuffLeavesTheOthers) {
  PlayerLogic* role = control->m_playerControl.get();
  role->addDebuf(30, 1, Debuff_type_liuxue);
  role->addDebuf(30, 1, Debuff_type_du);
  frames(1, 0.1f);
  control->clearPlayerBuf(Debuff_type_liuxue);
  frames(2, 0.1f);
  std::vector<int> left;
  for (DebuffLogic* d : role->gameObject()->getComponents<DebuffLogic>()) left.push_back(d->BuffType());
  EXPECT_EQ(left, (std::vector<int>{Debuff_type_du}));
}

// The weather and the music are static and outlast a test. Rain and fog each choose a track, while
// the weather set between them must keep the rain track playing.
TEST_F(CollectTest, TheWeatherAudioFollowsRainAndFogOnly) {
  WeatherUnit::m_curWeather = WeatherType_rain;
  control->changeWeatherAudio();
  EXPECT_EQ(WeatherMusic::playing(), "bgm_Rain");
  WeatherUnit::m_curWeather = WeatherType_sunday;
  control->changeWeatherAudio();  // another weather changes nothing
  EXPECT_EQ(WeatherMusic::playing(), "bgm_Rain");
  WeatherUnit::m_curWeather = WeatherType_fog;
  control->changeWeatherAudio();
  EXPECT_EQ(WeatherMusic::playing(), "bgm_Thunderstorm");
  WeatherUnit::m_curWeather = WeatherType_cloudy;
  WeatherMusic::weatherChanged();  // silence for the tests after this one
}

}  // namespace
}  // namespace collect_test
