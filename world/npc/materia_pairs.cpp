/*
 * Registers an item's id, amount and removal flag under their member names.
 */
#include "world/npc/materia_pairs.hpp"

void MateriaPairs::reflect(engine::Fields<MateriaPairs>& f) {
  f.add("m_MateriaIdx", &MateriaPairs::m_MateriaIdx)
      .add("m_MateriaNum", &MateriaPairs::m_MateriaNum)
      .add("m_willRemve", &MateriaPairs::m_willRemve);
}
