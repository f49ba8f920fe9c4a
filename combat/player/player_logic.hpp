#pragma once
// The player character ("Prefabs/role"): turns the sticks into movement and charge attacks,
// applies the hits it takes to the player record, reacts to the events of its body animation
// (weapon hits, shots, sounds), keeps the weapon drawn on the body in step with the equipped
// one, and offers the steps action cut-scenes use. It works with moveControl (legs),
// DefaultData, attackLogic (the charge) and atkRangeEffect (the indicator) on the same
// character; the values of the player live in PlayerData, stamina in GameControl.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combat/living/combat_kinds.hpp"
#include "combat/living/living_object.hpp"
#include "combat/player/player_move_state.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/world/sprite_renderer.hpp"

class atkRangeEffect;
class attackLogic;
class DefaultData;
class moveControl;

class PlayerLogic : public LivingObject {
 public:
  using AttackedHandler = engine::Event<engine::GameObject*, float>;
  using Callback = std::function<void()>;

  engine::Ref<moveControl> m_moveLogic;
  engine::Ref<attackLogic> m_atkLogic;
  engine::Ref<DefaultData> m_defaultData;
  float m_animaScale = 1;
  std::string m_standByAnimation, m_walkAnimation, m_AtkReadyAnimation, m_AtkAnimation;
  engine::Ref<engine::SkeletonAnimation> m_legAnimation;
  engine::Ref<engine::SkeletonAnimation> m_bodyAnimation;
  engine::Ref<atkRangeEffect> m_rangeEft;
  AttackedHandler m_onAttackedHandler;  // nothing raises it
  std::map<std::string, engine::Ref<engine::SpriteRenderer>> m_weaponBoneObject;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_weaponBoneObjectTemp;
  bool m_isfishing = false;

  bool IsFishing() const { return m_isfishing; }
  void IsFishing(bool fishing) { m_isfishing = fishing; }

  // The sticks (registered on the HUD by the game controller).
  void MoveStivkActive();
  void onStickDrag(engine::Vec2 dir);
  void MoveStivkDisActive();
  void AttackStickActive();
  void AttackCancel();
  void AcctackStickDisActive();
  void onAttackStickDrag(engine::Vec2 dir);

  void setPlayerMoveState(PlayerMoveState state);
  void setmoveASpeed();
  float getMoveSpeedPecent();
  float getDefaultMoveSpd();
  void equipChanged();

  void Attacked(const AttackAttribute& attr) override;
  void addDebuf(float delta, float damage, Debuff_type type);
  // Every debuff (or those of one type) ends on its next step.
  void clearBuf();
  void clearBuf(int debuffType);  // a Debuff_type
  // The legs run, or move while charging; a charge or an attack is under way.
  bool isMoveStateRun() const;
  bool isMoveStateAttack() const;
  bool isInAttack() const;
  void Dizzy() override;
  void Burn(float damage) override;
  void Piosion(float damage) override;
  void blood(float damage) override;
  void xuanyun() override;
  void IDebuffEnd(Debuff_type itype) override;

  void standByAnimation();
  void playBodyAnimation(const std::string& anima, bool loop);
  void setWeaponVis(bool vis);
  void showBag();
  void disableBag();

  // Cut-scene steps.
  void MoveToDestPos(engine::Vec2 pos, Callback callback, float time);
  float attackWithCinema(float rotate);
  void standbykWithCinema(float rotate);
  void playDeath();
  void setToControlState();

  // Turns towards the nearest monster in sight within 5.5 units while charging.
  void flushRoleRotationInAttack();

  static void reflect(engine::Fields<PlayerLogic>& f);

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void bodyAnimationCompleted(engine::TrackEntry& entry);
  void bodyEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
  void attackAnimationEnded();
  void shoot(const std::string& bone);
  void applySpeed();
  void setLegTimeScale();
  void setBagAlpha(float alpha);
  void wearArmour();
  void breakBow();
  void toast(const char* chinese, const char* english);
  void breakReturnHome();
  bool charging() const;
  void destroyBreakableReturnHome();
  engine::Vec3 numberPosition(float dy) const;

  int m_eventListener = 0;
  int m_completeListener = 0;
};
