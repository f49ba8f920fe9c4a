/*
 * Reads the trigger object's state a single time, in a coroutine launched from start, and switches
 * two of four object lists to match; later changes of the trigger have no effect.
 */
#include "world/objects/check_trigger.hpp"

#include "engine/core/component_registry.hpp"

ENGINE_COMPONENT(CheckTrigger)

namespace {

void setAll(const CheckTrigger::Objects& objects, bool active) {
  // Entries the map author left empty, or whose objects are gone, are passed over.
  for (const auto& ref : objects)
    if (engine::GameObject* o = ref.get()) o->setActive(active);
}

}  // namespace

void CheckTrigger::reflect(engine::Fields<CheckTrigger>& f) {
  f.inherit<BaseScript>()
      .add("m_trigger", &CheckTrigger::m_trigger)
      .add("m_targetObject1", &CheckTrigger::m_targetObject1)
      .add("m_targetObject2", &CheckTrigger::m_targetObject2)
      .add("m_targetObject3", &CheckTrigger::m_targetObject3)
      .add("m_targetObject4", &CheckTrigger::m_targetObject4);
}

void CheckTrigger::start() { startCoroutine(excuteCheck()); }

engine::Routine CheckTrigger::excuteCheck() {
  const engine::GameObject* trigger = m_trigger.get();
  if (!trigger || !trigger->activeInHierarchy()) {
    // On comes before off in both branches, so an object entered in both lists ends up off.
    setAll(m_targetObject3, true);
    setAll(m_targetObject4, false);
  } else {
    setAll(m_targetObject1, true);
    setAll(m_targetObject2, false);
  }
  // Without a co_await the function would not be a coroutine.
  co_await engine::nextFrame();
}
