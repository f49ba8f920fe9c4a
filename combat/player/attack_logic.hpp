#pragma once
// The player's charge attack: holding the attack stick charges up to the charge time, the
// release strikes for min + (max - min) * charged / charge time. Charging stands still while
// stamina is exhausted. Also finishes the fishing animations of the body.
#include <string>

#include "combat/living/attack_attribute.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

class attackLogic : public engine::Component {
 public:
  enum attackState {
    attackState_none = -1,
    attackState_ready = 0,  // charging
    attackState_attack = 1,
    attackState_attackover = 2,
    attackState_max = 3,
  };

  engine::Ref<engine::GameObject> m_Role;  // the character's root, turned to aim
  float m_maxDamage = 0;
  float m_minDamage = 0;
  attackState m_state = attackState_none;
  std::string m_attackAnimation;
  std::string m_readyAtkAnima;
  float m_attackReadyTimeCount = 0;
  float m_readyMaxTime = 0;
  float m_curDamage = 0;
  engine::Ref<engine::SkeletonAnimation> m_spineAnimation;
  bool m_isCancel = false;
  AttackAttribute m_attackAttr;
  engine::Ref<engine::GameObject> m_fishPos;
  std::string m_ReadFishAnima = "A_FishingReady";
  std::string m_FishAnima = "A_FishingAtk";
  std::string m_StandbyFishAnima = "A_FishingStandby";
  std::string m_RetractFishAnima = "A_FishingRetract";
  bool m_isContinueAttackReady = false;

  void MaxDamage(float v) { m_maxDamage = v; }
  void MinDamage(float v) { m_minDamage = v; }
  vorn::attack_type AttackType() const { return m_attackAttr.m_AttackType; }
  void AttackType(vorn::attack_type t) { m_attackAttr.m_AttackType = t; }
  void ElementDamage(const TripleValues& d) { m_attackAttr.ElementDamage(d); }
  const std::string& AttackAnimationNmae() const { return m_attackAnimation; }
  void AttackAnimationNmae(const std::string& s) { m_attackAnimation = s; }
  void ReadyAtkAnimationName(const std::string& s) { m_readyAtkAnima = s; }
  float MaxReadyTime() const { return m_readyMaxTime; }
  void MaxReadyTime(float t) { m_readyMaxTime = t; }

  void setReadyAtk();
  // The strike; null unless charging.
  engine::TrackEntryPtr Attack();
  void attackEnd();
  void stopReadyAttack();
  void reset();
  void setIsAttackCancel() { m_isCancel = true; }
  bool isAttackCancel() const { return m_isCancel; }
  bool isInAttack() const;
  float getReadyPecent() const;
  float getReadyAtkTime() const;
  // The hit record with the damage of the last strike and no knock-back.
  AttackAttribute getAttackAttr();
  void changeReadyRotation(engine::Vec2 dir);
  bool CheckCanAttack() const { return m_minDamage == 0; }

  static void reflect(engine::Fields<attackLogic>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void animationCompleted(engine::TrackEntry& entry);
  int m_completeListener = 0;
};
