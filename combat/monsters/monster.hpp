#pragma once
// The body of every hostile creature on a map: HP, defences, animations, the attacks its
// skeleton's events deliver, the hits and debuff ticks it takes, its speech bubble and its
// death. Its monsterAI decides what it does; every number and name of a kind of monster is set
// on its template.
#include <memory>
#include <string>
#include <vector>

#include "combat/living/attack_attribute.hpp"
#include "combat/living/living_object.hpp"
#include "combat/monsters/monster_ai_state.hpp"
#include "combat/monsters/monster_attack_type.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/common/monster_chat.hpp"

class HPLogic;
class MonsterData;
class WarningRange;
class monsterAI;

class Monster : public LivingObject, public engine::PhysicsListener {
 public:
  using MonsterHpChangeHnadler = engine::Event<float>;
  using ArrivedCallback = std::function<void(bool arrived)>;

  Monster();
  ~Monster() override;

  // Template.
  std::shared_ptr<MonsterData> m_md;  // the respawn record; the map's own once it started there
  engine::Ref<engine::NavAgent> m_NavAgent;
  engine::Ref<monsterAI> m_ai;
  AttackAttribute m_attackAttr;
  TripleValues m_def{};
  TripleValues m_eleDef{};
  float m_hp = 0;  // must be above 0
  float m_moveSpd = 0;
  float m_runSpd = 0;
  float m_attackDelta = 0;
  float m_attackDelta_group = 0;
  bool m_isNeedDifDelta = false;
  float m_curDelta_group = 0;
  float m_AtkDistance1 = 0;
  float m_AtkDistance2 = 0;
  float m_minDistanceToRole = -1;
  float m_activeDistance = -1;
  float m_runawayByHpPecent = 0;
  float m_maxLiftDistance = 0;
  engine::Rect m_wanderArea{};
  std::string m_walkAnimation = "walk";
  std::string m_runAnimation = "run";
  std::string m_standbyAnimation = "standby";
  std::string m_atkAnimation = "attack";
  std::string m_RemoteAtkAnimation = "attack";
  std::string m_DefenseAnimation = "defense";
  std::string m_HurtAnimation = "hurt";
  std::string m_animationDie = "die";
  engine::Ref<engine::SkeletonAnimation> m_spineAnimation;
  engine::Ref<engine::GameObject> m_spineRoot;
  std::vector<int> m_collectMaterialIdx;
  std::vector<int> m_collectMaterialNum;
  int DiedCinema = -1;
  std::string m_monsterName;  // a text key on the template, the display name from waking on
  bool isHideAudio = false;
  engine::Ref<HPLogic> m_hpProgress;
  bool m_isCanTarget = false;
  float m_targetDistance = 0;
  int m_showTimeLimiteUp = -1;
  int m_showTimeLimiteDown = -1;

  // Run time.
  std::string m_monsternamekey;
  float m_curHp = 0;
  engine::Vec2 m_srcPosistion{};
  attack_type m_attackType = attack_type_none;
  std::string m_rushAnimation;
  bool isReady = false;
  bool isAttking = false;
  bool isResetTar = true;
  bool mIsInBeatBack = false;
  std::vector<engine::Ref<WarningRange>> m_waings;
  engine::Ref<engine::GameObject> m_xuanyunTx;
  vorn::Common::monsterChat m_chatMsg;
  bool m_isContainMsg = false;
  engine::Ref<engine::GameObject> m_chatObj;
  MonsterHpChangeHnadler m_hpEvent;
  engine::Ref<engine::GameObject> m_curBloodTx;
  bool m_disActiveInInvisible = false;

  const std::string& MonsterNameKey() const { return m_monsternamekey; }
  float CurHP() const { return m_curHp; }
  void CurHP(float hp) { m_curHp = hp; }
  attack_type AttackType() const { return m_attackType; }
  void AttackType(attack_type t) { m_attackType = t; }
  virtual bool isBoss() const { return false; }

  // Called by the AI.
  virtual void playBattleMusic(bool on);
  virtual void OnStateWillChanged(MonsterAI_State oldState, MonsterAI_State newState);
  virtual void OnStateChanged(MonsterAI_State state);
  virtual void excuteAttack();
  using LivingObject::MoveTo;
  void MoveTo(engine::Vec2 pos, float spd) override;
  void RunTo(engine::Vec2 pos, float spd);
  void rushEnd();
  void dizzyEnd();
  void cheackWaringShow(const std::string& name);
  void disWaringShow();

  // Hits and debuffs.
  void Attacked(const AttackAttribute& attr) override;
  void Burn(float damage) override;
  void blood(float damage) override;
  void Piosion(float damage) override;
  void Dizzy() override;
  void xuanyun() override;
  void IDebuffEnd(Debuff_type itype) override;
  void addDebuf(float delta, float damage, Debuff_type type);
  void removeDebuff();
  void hurtCmpt();

  // The map root.
  void showIn();
  void showOut();
  void addHpChanged(MonsterHpChangeHnadler::Listener listener);

  // Action cut-scenes and the tutorial.
  float excuteAttackByCinema(const std::string& animation, float damage, float rotate);
  void standbyWithCinema(const std::string& anima, float rotate);
  void MovetToWithCinema(engine::Vec2 pos, float spd, ArrivedCallback callback);

  void destoryChat();
  // A line of `list` shown in the bubble for 2 s when a draw from 0 to 99 is below gl.
  void showChat(const std::vector<std::string>& list, int gl);

  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void onCollisionStay2D(const engine::Collision2D& collision) override;

  static void reflect(engine::Fields<Monster>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onBecameInvisibleCheck();
  virtual void spineAnimationEnd(engine::TrackEntry& entry);
  virtual void spineEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);

  monsterAI* ai() const;
  // The plane distance to the player character (far away when there is none).
  float distanceToPlayer() const;
  engine::Vec2 position() const;
  void playOnce(const std::string& anima);
  void playLoop(const std::string& anima);
  void takeTick(float damage, const std::string& prefab, float dy);
  void afterDamage();
  void fireShot(const engine::SkeletonEvent& e);
  void touchedMap(const engine::Collision2D& collision);
  bool isRushing() const { return m_attackType == attack_type_rush && !m_rushAnimation.empty(); }
  // The skeleton sits on a child of the body (the skin), which a rush may shift.
  bool carriesSkin() const;
  // Where the skeleton's root stands in the body's frame, the skin's own shift taken out.
  engine::Vec2 rushRootOffset() const;
  // The rush carries the body through the physics world: the body takes the velocity of the
  // skeleton's root while the skin is shifted back, so the monster is drawn where its body is
  // and touches, or is stopped by, whatever is in the way.
  void carryRush();
  void destoryBloodTx();

 private:
  int m_eventListener = 0;
  int m_completeListener = 0;
  engine::Ref<engine::Rigidbody2D> m_body;
  engine::Vec2 m_rushCarried{};  // the root offset the body has already followed
};
