#pragma once
// One item and an amount, as a trader's offers use them: for the item offered, the stock left
// (0 = sold out) and whether the offer goes away once sold out; for an item asked in exchange,
// the amount asked per unit bought.
#include "engine/core/fields.hpp"

class MateriaPairs {
 public:
  int m_MateriaIdx = -1;  // item id (key of the item table)
  float m_MateriaNum = 0;
  bool m_willRemve = false;

  static void reflect(engine::Fields<MateriaPairs>& f);
};
