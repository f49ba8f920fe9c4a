/*
 * Holds plain values that PlayerLogic reads when it starts, changes weapon or works out a speed.
 * Animation names join a class prefix to Standby, Atk, ReadyAtk or Walk, the pattern PlayerLogic
 * also builds from a weapon record.
 */
#pragma once
// The player character's fixed defaults: the body animation names of each weapon class, the
// speed factors, and the charge time and damage range used without a weapon.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class DefaultData : public engine::Component {
 public:
  std::string m_animaNormalStandby = "NormalStandby", m_animaNormalAtk = "NormalAtk",
              m_animaNormalReadyAtk = "NormalReadyAtk", m_animaNormalWalk = "NormalWalk";
  // The Atk names also choose the strike sound by string comparison, so renaming one silences that
  // weapon class.
  std::string m_animaMelee1Standby = "Melee1Standby", m_animaMelee1Atk = "Melee1Atk",
              m_animaMelee1ReadyAtk = "Melee1ReadyAtk", m_animaMelee1Walk = "Melee1Walk";
  std::string m_animaMelee2Standby = "Melee2Standby", m_animaMelee2Atk = "Melee2Atk",
              m_animaMelee2ReadyAtk = "Melee2ReadyAtk", m_animaMelee2Walk = "Melee2Walk";
  std::string m_animaDianjuStandby = "SawStandby", m_animaDianjuAtk = "SawAtk",
              m_animaDianjuReadyAtk = "SawReadyAtk", m_animaDianjuWalk = "SawWalk";
  std::string m_animaRemoteStandby = "RemoteStandby", m_animaRemoteAtk = "RemoteAtk",
              m_animaRemoteReadyAtk = "RemoteReadyAtk", m_animaRemoteWalk = "RemoteWalk";
  std::string m_animaRemoteGunStandby = "RemoteGunStandby", m_animaRemoteGunAtk = "RemoteGunAtk",
              m_animaRemoteGunReadyAtk = "RemoteGunReadyAtk", m_animaRemoteGunWalk = "RemoteGunWalk";
  std::string m_animaDied = "Died";
  std::string m_animaControl = "Control";
  std::string m_finishEndAnima = "A_FishingRetract";
  // Multiplied by 1.2 in PlayerLogic: 1.8 gives a walk of 2.16 and, times 1.5, a run of 3.24.
  float m_defautMoveSpd = 1.8f;
  float m_runSpdScale = 1.5f;
  float m_noHealthSpdScale = 0.75f;
  float m_HealthSpdScale = 1.15f;
  // A speed, not a factor: it is assigned directly when a charge begins.
  float m_speedInAtk = 0.3f;
  float m_attackReadyMaxTime = 1.2f;
  std::vector<std::string> m_weaponBones;
  float m_defaultMaxDamage = 10;
  float m_defaultMinDamage = 5;

  static void reflect(engine::Fields<DefaultData>& f);
};
