/*
 * Passes on BaseScript's reflected fields and adds none, not even m_eventType.
 */
#include "world/triggers/base_event.hpp"

void BaseEvent::reflect(engine::Fields<BaseEvent>& f) { f.inherit<BaseScript>(); }
