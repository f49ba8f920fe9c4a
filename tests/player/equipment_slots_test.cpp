/*
 * Checks the player's weapon slots, the selected weapon slot and the armour slots, and the attack
 * and defence figures worked out from them. The slots hold instance ids, not data ids, so a test
 * first stores a piece and then puts the returned id into a slot. The figures come from the stored
 * piece behind that id, and a slot whose piece is gone adds nothing. The broadcasts recorded by
 * the fixture show which changes are announced.
 */
#include <gtest/gtest.h>

#include "player/equip.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "tests/player/player_fixture.hpp"

using namespace player_test;
using Store = playerMaterialManager;

namespace {

class EquipmentSlots : public PlayerTest {
 protected:
  // Stores one piece of the data id and returns its instance id.
  static int stored(int dataId) {
    // Relies on the new piece being the last entry of the storehouse, so nothing else may be added
    // between this line and the next.
    Store::AddMaterial(dataId, 1);
    return std::prev(Store::AllMaterals().end())->first;
  }
};

TEST_F(EquipmentSlots, AFreshRecordIsBareHanded) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PlayerData::getUsedWeapon(i), -1);
    EXPECT_EQ(PlayerData::m_curUsedBullet[static_cast<size_t>(i)], -1);
    EXPECT_EQ(PlayerData::getCurUsedBulletNum(i), 0);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PlayerData::getUsedEquip(i), -1);
  EXPECT_EQ(PlayerData::getCurBattleWeaponIdx(), -1);
  EXPECT_EQ(PlayerData::getCurBattleWeapon(), nullptr);
  // Bare hands still hit: 10 to 15 is the attack without any weapon.
  EXPECT_EQ(PlayerData::getCurMinAttack(), 10);
  EXPECT_EQ(PlayerData::getCurMaxAttack(), 15);
  EXPECT_EQ(PlayerData::getDefences(), (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(PlayerData::getEleDefence(), (std::array<float, 3>{0, 0, 0}));
}

TEST_F(EquipmentSlots, WeaponSlotsAndTheSelectedSlot) {
  // Any negative weapon id would do here: -7 is kept as -1. The last argument decides whether the
  // change is announced, so the second call below changes the slot without a broadcast.
  PlayerData::setUsedWeapon(1, -7, true);
  EXPECT_EQ(PlayerData::getUsedWeapon(1), -1);
  EXPECT_EQ(dataChanges(), (std::vector<int>{0}));
  PlayerData::setUsedWeapon(1, 12, false);
  EXPECT_EQ(PlayerData::getUsedWeapon(1), 12);
  EXPECT_EQ(dataChanges().size(), 1u);

  const int knife = stored(kKnife);
  PlayerData::setUsedWeapon(2, knife, false);
  clearBroadcasts();
  // Three weapon slots exist, 0 to 2, so position 3 is refused: the selection stays at -1 and
  // nothing is sent.
  PlayerData::setCurUsedWeaponPosIdx(3);
  EXPECT_EQ(PlayerData::getCurUsedWeaponPosIdx(), -1);
  EXPECT_TRUE(dataChanges().empty());
  PlayerData::setCurUsedWeaponPosIdx(2);
  EXPECT_EQ(PlayerData::getCurBattleWeapon_Idx(), knife);
  ASSERT_NE(PlayerData::getCurBattleWeapon(), nullptr);
  EXPECT_EQ(PlayerData::getCurMinAttack(), 12);
  EXPECT_EQ(PlayerData::getCurMaxAttack(), 20);
  PlayerData::setCurUsedWeaponPosIdx(-1);
  EXPECT_EQ(PlayerData::getCurMinAttack(), 10);
  // One broadcast for selecting slot 2 and one for deselecting with -1.
  EXPECT_EQ(dataChanges(), (std::vector<int>{0, 0}));

  // A slot naming a weapon the storehouse no longer has counts as bare-handed.
  PlayerData::setCurUsedWeaponPosIdx(1);
  EXPECT_EQ(PlayerData::getCurBattleWeapon(), nullptr);
  EXPECT_EQ(PlayerData::getCurMaxAttack(), 15);
}

TEST_F(EquipmentSlots, DefencesOfTheWornArmour) {
  const int cap = stored(kCap);
  const int cloth = stored(kCloth);
  PlayerData::setUsedEquip(0, cap);
  PlayerData::setUsedEquip(1, cloth);
  // The sum over the worn pieces: cap 5,0,2 plus cloth 3,1,0. Resistances are percentages in the
  // table and fractions here, so 10 becomes 0.1.
  EXPECT_EQ(PlayerData::getDefences(), (std::array<float, 3>{8, 1, 2}));
  auto resist = PlayerData::getEleDefence();
  EXPECT_FLOAT_EQ(resist[0], 0.1f);
  EXPECT_FLOAT_EQ(resist[1], 0.2f);
  EXPECT_FLOAT_EQ(resist[2], 0);

  PlayerData::getCurUsedEquip(0)->m_curAttr.m_curDurability = 0;  // worn out: counts for nothing
  EXPECT_EQ(PlayerData::getDefences(), (std::array<float, 3>{3, 1, 0}));

  Store::RemoveMaterial(Store::getMaterialById(cloth));
  // Drops whatever was sent up to the removal, so that the empty list below speaks for the defence
  // query.
  clearBroadcasts();
  EXPECT_EQ(PlayerData::getDefences(), (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(PlayerData::getUsedEquip(1), -1);  // the vanished piece's slot is emptied, silently
  EXPECT_TRUE(dataChanges().empty());
  // A worn-out piece keeps its slot; only the piece missing from the storehouse loses it.
  EXPECT_EQ(PlayerData::getUsedEquip(0), cap);
}

TEST_F(EquipmentSlots, ArmourSlotsAnnounceEveryChange) {
  // Unlike a weapon slot, an armour slot keeps a negative id as given and announces it.
  PlayerData::setUsedEquip(3, -5);
  EXPECT_EQ(PlayerData::getUsedEquip(3), -5);
  EXPECT_EQ(dataChanges(), (std::vector<int>{0}));
  PlayerData::setUsedEquip(9, 1);  // no such slot
  EXPECT_EQ(dataChanges().size(), 1u);
}

}  // namespace
