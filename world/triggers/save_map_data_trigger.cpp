/*
 * Registers the component and lists its id and its repeat flag as reflected fields.
 */
#include "world/triggers/save_map_data_trigger.hpp"

#include "engine/core/component_registry.hpp"

ENGINE_COMPONENT(SaveMapDataTrigger)

void SaveMapDataTrigger::reflect(engine::Fields<SaveMapDataTrigger>& f) {
  f.add("m_uuid", &SaveMapDataTrigger::m_uuid).add("m_repeat", &SaveMapDataTrigger::m_repeat);
}
