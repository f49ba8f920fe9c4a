/*
 * Registers an offer's stock, asked goods, price and quantity step by name.
 */
#include "world/npc/npc_materia.hpp"

void NpcMateria::reflect(engine::Fields<NpcMateria>& f) {
  f.add("m_owned", &NpcMateria::m_owned).add("m_need", &NpcMateria::m_need).add("price", &NpcMateria::price).add("addNum", &NpcMateria::addNum);
}
