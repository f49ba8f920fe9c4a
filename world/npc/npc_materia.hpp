#pragma once
// One offer of a trader: the item and its stock, the goods asked for one unit, the gold asked
// for one unit and the step of the quantity selector on the trader screen.
#include <memory>
#include <vector>

#include "engine/core/fields.hpp"
#include "world/npc/materia_pairs.hpp"

class NpcMateria {
 public:
  MateriaPairs m_owned;
  std::vector<MateriaPairs> m_need;
  int price = 0;
  int addNum = 1;

  static void reflect(engine::Fields<NpcMateria>& f);
};

// The trader and its screen share the offer records: a sale lowers the stock the screen shows.
using NpcMateriaRef = std::shared_ptr<NpcMateria>;
