// The world map's description of a map: what can be found there and which monsters live there.
#include "engine/core/log.hpp"
#include "screens/hud/map_description.hpp"
#include "screens/hud/map_records.hpp"
#include "screens/hud/world_map/big_map.hpp"

void bigMap::refreshMapData() {
  const vorn::Common::MapDes* record = map_records::record(m_Mapid);
  if (!record) return engine::log::error("bigMap: no map record ", m_Mapid);
  map_description::fill({mapName.get(), m_foodPance.get(), m_monsterPance.get(), m_noRescour.get(), m_noMonster.get()},
                        *record, map_description::MonsterSlots::byIndex);
}
