#pragma once

// What differs between two copies of the same weapon or armour piece.
class ItemAttr {
 public:
  int m_curDurability = 0;
  bool m_isUsed = false;  // worn by the player or by a companion
};
