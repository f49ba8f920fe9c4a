#pragma once
// The body of a companion: a creature with a skeleton and a path-finding agent. With a follow
// target it keeps near its spot beside it (faster the further it lags), picks fights with
// monsters near it, strikes through its attack zones or shoots on its animation events, and
// takes hits, debuffs and defeat. Without one it wanders inside its area, pausing between walks.
#include <functional>
#include <string>

#include "combat/living/attack_attribute.hpp"
#include "combat/living/living_object.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

class HPLogic;
class MapScript;
class TeammateData;

class TeammateLogic : public LivingObject {
 public:
  enum TeammateState {
    TeammateState_none = -1,
    TeammateState_wander = 0,
    TeammateState_follow = 1,
    TeammateState_attack = 2,
    TeammateState_conver = 3,
    TeammateState_standby = 4,
    TeammateState_toAttack = 5,
    TeammateState_dazzy = 6,
    TeammateState_closeToFollower = 7,
    TeammateState_max = 8,
  };
  enum BattleState {
    BattleState_none = -1,
    FollowState_follow = 0,
    FollowState_freeBattle = 1,
    FollowState_max = 2,
  };
  using ArrivedCallback = std::function<void(bool arrived)>;

  // A hit stuns for as long as a monster's stun lasts; nothing else would end it.
  static constexpr float kStunSeconds = 1.5f;
  // Monsters farther than this are not picked in free battle.
  static constexpr float kFreeBattleSight = 5;
  static constexpr const char* kDefaultArrow = "Prefabs/arrow/player_arrow_103";

  TeammateState m_teamState = TeammateState_none;
  BattleState mBattleSatte = FollowState_freeBattle;
  engine::Ref<engine::GameObject> m_follower;
  std::string m_walkAnimation = "walk";
  std::string m_runAnimation = "walk";
  std::string m_standbyAnimation = "standby";
  std::string m_attackAnimation = "attack";
  std::string m_converselyAnimation;
  std::string m_prefabName;
  bool m_active = false;
  bool m_wander = false;
  float m_followDistance = 1;
  float m_maxMoveSpeed = 5;
  float m_minMoveSpeed = 0.2f;
  float m_normalSpeed = 2;
  engine::Rect m_wanderArea{};
  engine::Ref<HPLogic> m_progressHpBar;
  engine::Ref<HPLogic> m_progressPowerBar;
  float m_forceToFollowInFreeBattle = 10;
  engine::Vec2 m_homePos{};
  engine::Ref<engine::NavAgent> m_navAgent;
  engine::Ref<engine::SkeletonAnimation> m_spineAnimation;
  engine::Ref<engine::GameObject> m_attackTarget;
  engine::Ref<TeammateData> m_teamateData;
  engine::Vec2 mOffsetToFollower{-0.3f, -0.3f};
  float m_attackDeltaTimeCount = 111;
  float m_findpathDelta = 0.5f;
  float m_findpathTimeCount = 0;
  engine::Vec2 mstartMovePos{};
  engine::Vec2 mFollowerDestion{};

  engine::Vec2 OffsetToFollower() const { return mOffsetToFollower; }
  void OffsetToFollower(engine::Vec2 offset) { mOffsetToFollower = offset; }

  void setActive(bool active);
  void onStandby();
  bool saveData();  // false when its file could not be written
  void MoveToWithCallBack(engine::Vec2 pos, float spd, ArrivedCallback callback);
  using LivingObject::MoveTo;
  void MoveTo(engine::Vec2 pos, float spd) override { MoveToWithCallBack(pos, spd, nullptr); }
  void onMapChanged();
  float distanceToFollower() const;
  void addDebuf(float delta, float damage, Debuff_type type);
  void updateHP();
  void updatePower();
  void toHomePos();
  void toFollow();
  void toCloseFollower();
  void onStopFollow();
  void setAttackTarget(engine::GameObject* monster);
  void setCurrentMapScript(MapScript* ms);
  void onConversely();

  // Hits and debuffs.
  void Attacked(const AttackAttribute& attr) override { takeHit(attr); }
  void Dizzy() override { stun(); }
  void Piosion(float damage) override { takeTick(damage, "Prefabs/PiosionDamage"); }
  void Burn(float damage) override { takeTick(damage, "Prefabs/fireDamage"); }
  void IDebuffEnd(Debuff_type itype) override {
    if (itype == Debuff_type_dian) onStandby();
  }

  // The follow spot: the follow target's position plus the offset.
  engine::Vec2 followSpot() const;
  engine::Vec2 position() const;

  static void reflect(engine::Fields<TeammateLogic>& f);

 protected:
  // Every override is written in the class: code that only names the class (the controller
  // looking for a companion on an object) then needs nothing of this library to link.
  void awake() override { wake(); }
  void start() override { begin(); }
  void update() override {
    LivingObject::update();
    step();
  }
  void fixedUpdate() override { physicsStep(); }
  void onDestroy() override { releaseSkeleton(); }

 private:
  void wake();
  void begin();
  void step();
  void physicsStep();
  void releaseSkeleton();
  void takeHit(const AttackAttribute& attr);
  void stun();
  void reachDestination(bool arrived);
  void BattleLogic();
  void onAttack();
  void toAttack();
  void Wander();
  void dropTarget();
  // State follow; the path timer primed when it was not following, so the first path comes now.
  void enterFollow();
  bool hasActiveTarget() const;
  float distanceToTarget() const;
  void takeTick(float damage, const char* prefab);
  void loseHp(float damage);
  void checkDefeat();
  void spineEvent(const engine::SkeletonEvent& ev);
  void spineAnimationEnd(engine::TrackEntry& entry);
  void shoot(const std::string& what);
  void playLoop(const std::string& name);
  void playOnce(const std::string& name);

  int m_eventListener = 0;
  int m_completeListener = 0;
  int m_stunCount = 0;  // which stun a stun timer belongs to
};
