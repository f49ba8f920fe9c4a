/*
 * Registers the four saved fields of a monster's record under their own names.
 */
#include "world/maps/monster_data.hpp"

void MonsterData::reflect(engine::Fields<MonsterData>& f) {
  f.add("m_uuid", &MonsterData::m_uuid)
      .add("m_flushDelta", &MonsterData::m_flushDelta)
      .add("m_isDie", &MonsterData::m_isDie)
      .add("m_dieTime", &MonsterData::m_dieTime);
}
