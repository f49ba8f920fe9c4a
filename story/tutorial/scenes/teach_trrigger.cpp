/*
 * Reacts to the player entering a trigger by reporting a tutorial step and showing a short line
 * over his head in the language in use.
 */
#include "story/tutorial/scenes/teach_trrigger.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "framework/core/global.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "world/control/game_control.hpp"

void teachTrrigger::onTriggerEnter2D(engine::Collider2D& other) {
  // Monsters and other objects pass without effect. Nothing is remembered between entries, so each
  // time the player enters, the step is reported and the line shown again.
  if (other.gameObject()->tag() != "Player") return;
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->teachData("6_Kuaiyaobaozha");
  if (GameControl* control = GameControl::s_Instance())
    control->showPlayerOverHeadMsg(vorn::Global::m_curLanguage == vorn::res_Location_ch ? "前面的油罐要炸了!"
                                                                                         : "The oil tank in front is going to explode!",
                                   kSaySeconds);
}

ENGINE_COMPONENT(teachTrrigger)
