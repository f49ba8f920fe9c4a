#pragma once
#include "player/composite_material.hpp"
#include "player/item_attr.hpp"

// An armour piece.
class Equip : public CompositeMaterial {
 public:
  ItemAttr m_curAttr;

  ItemAttr* wear() override { return &m_curAttr; }

  int getDurability() const { return m_curAttr.m_curDurability; }
  // Repairs, never beyond the record's full durability; returns the new durability.
  int addDurability(int num);
  // Wears the piece down, never below 0 (a negative num repairs). Returns 0.
  float useEquip(int num);

 private:
  int maxDurability() const;
};
