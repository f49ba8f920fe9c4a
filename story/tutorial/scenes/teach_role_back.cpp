/*
 * Reports a tutorial step, then does one of three things when enabled: a sound, a pose, or a push
 * that moves the player by tween while his collider is off. The push ends in the tween's callback,
 * which restores the collider and the legs.
 */
#include "story/tutorial/scenes/teach_role_back.hpp"

#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "world/control/game_control.hpp"

namespace {

void playLegs(PlayerLogic& player, const char* anima, bool loop) {
  engine::SkeletonAnimation* legs = player.m_legAnimation.get();
  if (legs && legs->valid()) legs->state().setAnimation(0, anima, loop);
}

}  // namespace

void teachRoleBack::onEnable() {
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->teachData("10_jinquan");
  // Tested first, so it wins when both flags are set, and the sound plays even when there is no
  // player.
  if (isPlayAudio) return AudioManager::playAudio(kBlastSound);
  GameControl* control = GameControl::s_Instance();
  PlayerLogic* player = control ? control->m_playerControl.get() : nullptr;
  if (!player) return;
  if (isSchangeAnim) return player->playBodyAnimation(m_NnimName, false);
  player->transform().setRotation(m_rotate);
  player->playBodyAnimation(m_NnimName, false);
  // Looped because the step has to last for the whole push; the callback below replaces it with
  // the standing legs.
  playLegs(*player, "move_BACK", true);
  // Thrown through whatever stands in the way, as a scripted walk is.
  engine::Ref<engine::CircleCollider2D> body = player->gameObject()->getComponent<engine::CircleCollider2D>();
  if (body) body->setEnabled(false);
  // The callback runs a second later, when the player or his collider may be gone, so both are
  // held as references and tested separately.
  engine::Ref<PlayerLogic> held(player);
  engine::tween::move(&player->transform(), m_tarPos, kPushSeconds).onComplete([held, body] {
    if (body) body->setEnabled(true);
    if (held) playLegs(*held, "standby", true);
  });
}

void teachRoleBack::reflect(engine::Fields<teachRoleBack>& f) {
  f.add("m_tarPos", &teachRoleBack::m_tarPos)
      .add("m_rotate", &teachRoleBack::m_rotate)
      .add("m_NnimName", &teachRoleBack::m_NnimName)
      .add("isSchangeAnim", &teachRoleBack::isSchangeAnim)
      .add("isPlayAudio", &teachRoleBack::isPlayAudio);
}

ENGINE_COMPONENT(teachRoleBack)
