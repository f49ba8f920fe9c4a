#include "world/control/game_control.hpp"

#include "engine/core/component_registry.hpp"

ENGINE_COMPONENT(GameControl)

void GameControl::reflect(engine::Fields<GameControl>& f) {
  f.add("m_needHiedWeatherMapName", &GameControl::m_needHiedWeatherMapName)
      .add("m_comsumeNaliByAtk", &GameControl::m_comsumeNaliByAtk)
      .add("m_naiLiHuifu", &GameControl::m_naiLiHuifu)
      .add("m_naiLiHuifuSpeed", &GameControl::m_naiLiHuifuSpeed)
      .add("m_naiLiRunSpeed", &GameControl::m_naiLiRunSpeed)
      .add("m_naiLiAtkSpeed", &GameControl::m_naiLiAtkSpeed)
      .add("m_minLoadTime", &GameControl::m_minLoadTime);
}
