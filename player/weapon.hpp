#pragma once
#include "player/composite_material.hpp"
#include "player/item_attr.hpp"

class Weapon : public CompositeMaterial {
 public:
  ItemAttr m_curAttr;

  ItemAttr* wear() override { return &m_curAttr; }

  int getDurability() const { return m_curAttr.m_curDurability; }
  // Repairs, never beyond the record's full durability; returns the new durability.
  float addWeaponDuravility(int n);
  // Wears the weapon down; it may go below 0 (a negative num repairs). Returns 0.
  float useWeapin(int num);

 private:
  int maxDurability() const;
};
