#include "world/weather/yudi.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "framework/services/gameobject_pool.hpp"
#include "world/weather/weather_manager.hpp"

ENGINE_COMPONENT(yudi)

void yudi::awake() { bindMethod("temp", [this] { temp(); }); }

void yudi::spawn(float lifetime) {
  m_desTime = lifetime;
  // A drop taken again before its last return was due starts a fresh life.
  cancelInvoke("temp");
  invoke("temp", m_desTime);
}

void yudi::temp() {
  vorn::Common::GameobjectPool::getIntance().recleObject(WeatherManager::kDropPool, gameObject());
  gameObject()->setActive(false);
}
