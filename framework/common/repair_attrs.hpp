#pragma once
// Durability and repair price, shared by weapons and armour.

namespace vorn::Common {

class RepairAttrs {
 public:
  int m_DurabilityOff = 0;       // lost per use (weapons) or per hit taken (armour)
  int m_Durability = 0;          // full durability
  int m_costRepairMaterial = 0;  // gold per missing point
  bool isCanReset = false;       // can be repaired

  int Durability() const { return m_Durability; }
  void Durability(int value) { m_Durability = value; }
  int costRepairMaterial() const { return m_costRepairMaterial; }
  void costRepairMaterial(int value) { m_costRepairMaterial = value; }
};

}  // namespace vorn::Common
