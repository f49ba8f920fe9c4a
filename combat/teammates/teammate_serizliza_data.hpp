#pragma once
// What a companion keeps between runs of the game: HP, power, the weapon it holds, the armour it
// wears and the day of its last gift. It is the whole content of its companion file, written in
// .NET's binary format under this class name.
#include <string_view>
#include <vector>

class TeammateSerizlizaData {
 public:
  static constexpr std::string_view nrbfClass = "TeammateSerizlizaData";
  static constexpr int kArmourSlots = 5;

  int m_curHp = 0;
  int m_curPower = 0;
  int m_curUsedWeaponIdx = -1;                              // storehouse instance id, -1 none
  std::vector<int> m_curUsedEquip = std::vector<int>(kArmourSlots, -1);  // instance ids by armour slot
  int m_lastRewardDay = 0;                                  // game day of the last gift

  int curHp() const { return m_curHp; }
  void curHp(int hp) { m_curHp = hp; }
  int curPower() const { return m_curPower; }
  void curPower(int power) { m_curPower = power; }

  template <class Members>
  void nrbfMembers(Members& m) {
    m("m_curHp", m_curHp)("m_curPower", m_curPower)("m_curUsedWeaponIdx", m_curUsedWeaponIdx);
    m("m_curUsedEquip", m_curUsedEquip)("m_lastRewardDay", m_lastRewardDay);
  }

  friend bool operator==(const TeammateSerizlizaData&, const TeammateSerizlizaData&) = default;
};
