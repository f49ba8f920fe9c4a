/*
 * Gives a monster its body: states chosen by its AI become animations and movement, and events
 * inside those animations deliver the attacks. Animation ends are reported back to the AI, which
 * closes the loop. Hits and debuff ticks lower m_curHp and then pass through afterDamage, which
 * tells the AI, the HP bar and the HP listeners. awake must come before start, since it finds the
 * skeleton that start subscribes to and links the AI. A rush is shared state: a skeleton event
 * opens it, lateUpdate carries the body along, and rushEnd closes it after the animation completes
 * or the map is touched.
 */
#include "combat/monsters/monster.hpp"

#include <cfloat>
#include <optional>
#include <cmath>

#include "combat/debuff/debuff_logic.hpp"
#include "combat/living/hp_logic.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/monsters/warning_range.hpp"
#include "combat/attack/attack_box.hpp"
#include "combat/attack/attack_shoot_item.hpp"
#include "combat/attack/bone_shot.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_layers.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world/camera.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/monster_data.hpp"

namespace {

using vorn::Common::GameData;
using vorn::Common::WeaponData;

// The record's value at i; 0 for an entry the record does not have.
int entryOr0(const std::vector<int>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// Recursion covers the object and its whole subtree. awake calls it once, so children attached
// later, such as the speech bubble and the hit effects, are not covered by that pass.
void setLayerDeep(engine::GameObject* obj, int layer) {
  obj->setLayer(layer);
  for (size_t i = 0; i < obj->childCount(); ++i) setLayerDeep(obj->child(i), layer);
}

// The weapon in the player's selected slot, whoever made the hit.
std::shared_ptr<WeaponData> playerWeaponRecord() {
  const int id = PlayerData::getUsedWeapon(PlayerData::m_curUsedWpIdx);
  // A negative id, or a material that is not a Weapon, gives null. Attacked then still applies the
  // damage but skips the debuffs that depend on the weapon's chances.
  if (id < 0) return nullptr;
  auto weapon = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(id));
  return weapon ? weapon->getMaterialData<WeaponData>() : nullptr;
}

// A carrier for the two template values. The setter in Monster::reflect copies them into the
// record m_md already points to, so the shared pointer itself is not replaced.
struct MonsterDataFields {
  int m_uuid = -1;
  float m_flushDelta = 0;
  static void reflect(engine::Fields<MonsterDataFields>& f) {
    f.add("m_uuid", &MonsterDataFields::m_uuid).add("m_flushDelta", &MonsterDataFields::m_flushDelta);
  }
};

}  // namespace

// m_md exists from construction on, so the reflection setter can write through it without a null
// test. The two names bound here are the strings Attacked passes to invoke, and must stay
// identical to them.
Monster::Monster() : m_md(std::make_shared<MonsterData>()) {
  bindMethod("destoryBloodTx", [this] { destoryBloodTx(); });
  bindMethod("hurtCmpt", [this] { hurtCmpt(); });
}

Monster::~Monster() = default;

monsterAI* Monster::ai() const { return m_ai.get(); }

engine::Vec2 Monster::position() const { return transform().position(); }

float Monster::distanceToPlayer() const {
  MapScript* map = m_mapLogic.get();
  // With no map the distance is FLT_MAX, so excuteAttack takes the remote animation for any
  // ordinary m_AtkDistance2 and showOut hides the monster at once.
  return map ? map->getDistanceToRole(position()) : FLT_MAX;
}

void Monster::awake() {
  if (!m_ai) m_ai = gameObject()->getComponent<monsterAI>();
  if (!m_NavAgent) m_NavAgent = gameObject()->getComponent<engine::NavAgent>();
  if (!m_spineAnimation) m_spineAnimation = gameObject()->getComponentInChildren<engine::SkeletonAnimation>(true);
  // The fallback may be the monster's own object when the skeleton sits on it. carriesSkin is then
  // false and a rush does not move the body.
  if (!m_spineRoot && m_spineAnimation) m_spineRoot = m_spineAnimation->gameObject();
  m_body = gameObject()->getComponent<engine::Rigidbody2D>();
  if (m_hp <= 0) {
    // A bar of 0 HP would divide by nothing: the template is wrong, the monster still plays.
    engine::log::error("monster '" + gameObject()->name() + "': m_hp must be above 0; it gets 1");
    m_hp = 1;
  }
  // 1. The wander rectangle is centred on its configured corner, and the usual monster varies.
  if (m_wanderArea.x != 0 || m_wanderArea.y != 0 || m_wanderArea.w != 0 || m_wanderArea.h != 0) {
    // The wander state draws from x to x + w, so the corner moves back by half the size: x = 10
    // with w = 4 becomes 8, and targets fall between 8 and 12. An all-zero rectangle is left
    // alone.
    m_wanderArea.x -= m_wanderArea.w / 2;
    m_wanderArea.y -= m_wanderArea.h / 2;
  }
  if (!isBoss()) {
    // Each factor is drawn separately: a speed of 2 ends between 1.7 and 2.3, and one monster may
    // walk slower yet run faster than its template. Bosses keep the template's values.
    m_moveSpd *= engine::random::range(0.85f, 1.15f);
    m_runSpd *= engine::random::range(0.85f, 1.15f);
    m_AtkDistance2 *= engine::random::range(0.65f, 1.35f);
    // This spread is absolute, not a percentage. A template value of 0.1 gives -0.1 to 0.3, which
    // is why negative results are then raised to 0.
    m_attackDelta = engine::random::range(m_attackDelta - 0.2f, m_attackDelta + 0.2f);
    if (m_attackDelta <= 0) m_attackDelta = 0;
  }
  if (m_NavAgent) m_NavAgent->slowingDistance = 0;
  // 2. The name.
  m_monsternamekey = m_monsterName;
  // The key must be saved first, because this overwrites the only other copy of it with the
  // display text.
  m_monsterName = GameData::getMsgBykeyStr(m_monsternamekey);
  // 3. Warnings.
  m_waings.clear();
  for (WarningRange* w : gameObject()->getComponentsInChildren<WarningRange>(true)) m_waings.emplace_back(w);
  // 4. The AI.
  if (monsterAI* a = ai()) {
    a->m_monster = this;
    a->m_NavAgent = m_NavAgent;
    // Both handlers are virtual, so a subclass such as BossLogic receives the AI's changes through
    // its own override without registering again.
    a->addStateChangedListener([this](MonsterAI_State s) { OnStateChanged(s); });
    a->addStateWillChangedListener([this](MonsterAI_State o, MonsterAI_State n) { OnStateWillChanged(o, n); });
  }
  // 5. HP.
  m_srcPosistion = position();
  // Set only after m_hp has been forced above 0, so the monster starts at full health. The bar is
  // given whole numbers, so 99.5 is shown as 99.
  m_curHp = m_hp;
  if (m_hpProgress) {
    m_hpProgress->showMaxHp(static_cast<int>(m_hp));
    m_hpProgress->showDamage(static_cast<int>(m_attackAttr.m_BaseDamage));
  }
  // 6. The zones learn their owner.
  gameObject()->broadcastMessage("setAttacker", gameObject());
  m_curDelta_group = m_attackDelta_group;
  // 7. Physics layer.
  if (const int layer = engine::layers::nameToLayer("monster"); layer >= 0) setLayerDeep(gameObject(), layer);
}

void Monster::start() {
  // Attacks depend on these two subscriptions: events open rushes, hit boxes and shots, and
  // completions tell the AI that an attack or hurt animation is over. With no valid skeleton at
  // this point, this method subscribes to nothing.
  if (m_spineAnimation && m_spineAnimation->valid()) {
    engine::AnimationState& state = m_spineAnimation->state();
    m_eventListener = state.onEvent.add([this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { spineEvent(e, ev); });
    m_completeListener = state.onComplete.add([this](engine::TrackEntry& e) { spineAnimationEnd(e); });
  }
  gameObject()->broadcastMessage("setBoxDamage", m_attackAttr);
  if (MapScript* map = m_mapLogic.get()) map->OnMonsterStart(*this);
  // Speech: the last key of the table found in the object's name.
  const vorn::Common::monsterChat* chat = nullptr;
  // There is no break, so among several matching keys the later one in iteration order wins. Empty
  // keys are skipped because an empty string is found in every name.
  for (const auto& [key, record] : GameData::m_monsterChat)
    if (!key.empty() && gameObject()->name().find(key) != std::string::npos) chat = &record;
  if (chat) {
    m_chatMsg = *chat;
    // Set even when the bubble cannot be created. The death line needs only this flag, as it is
    // handed to the map instead of being shown in the bubble.
    m_isContainMsg = true;
    if (engine::GameObject* bubble = engine::instantiate("Prefabs/talkOverHead", gameObject())) {
      bubble->transform().setLocalPosition({0, 0});
      bubble->setActive(false);
      m_chatObj = bubble;
    }
    if (GameControl* control = GameControl::s_Instance()) control->desHeadTip();
  }
}

void Monster::update() {
  LivingObject::update();
  if (m_disActiveInInvisible) onBecameInvisibleCheck();
  monsterAI* a = ai();
  if (!a || a->CurState() != MonsterAI_State_attack || !isReady) return;
  // Aiming phase: excuteAttack sets isReady for monsters with m_isCanTarget, and from then on the
  // monster turns to the player each frame while farther than m_targetDistance. A rush or
  // attacking event clears isReady and fixes the direction. After a shoot event, coming within
  // that distance clears isResetTar, which stops the turning until the next skeleton event.
  if (distanceToPlayer() > m_targetDistance && isResetTar) {
    if (engine::GameObject* player = scene().findWithTag("Player")) LookAt(player->transform().position(), 0);
    return;
  }
  if (isAttking) isResetTar = false;
}

void Monster::lateUpdate() {
  // A rush moves the body by its velocity, so it must be kept out of the branch that zeroes
  // velocity, or it would be cancelled every frame.
  if (isRushing()) {
    carryRush();
  } else if (m_body && m_body->bodyType() == engine::RigidbodyType2D::Dynamic && m_body->velocity() != engine::Vec2{}) {
    // Monsters walk by their agent and slide by tweens; a shove from the player or another
    // monster must not set the body drifting.
    m_body->setVelocity({});
  }
}

// Call only after carriesSkin, since both references are used unchecked. Subtracting the skin's
// shift leaves the animation's own travel: a root seen at x = 1 with the skin at x = -2 gives 3. A
// skeleton without a bone named root gives zero, so its rush goes nowhere.
engine::Vec2 Monster::rushRootOffset() const {
  std::optional<engine::Vec2> root = m_spineAnimation->boneWorldPosition("root");
  if (!root) return {};
  return transform().inverseTransformPoint(*root) - m_spineRoot->transform().localPosition();
}

// The skin must be a separate object: shifting it back would otherwise move the body itself.
bool Monster::carriesSkin() const {
  return m_spineRoot && m_spineRoot.get() != gameObject() && m_spineAnimation && m_spineAnimation->valid();
}

void Monster::carryRush() {
  if (!carriesSkin()) return;
  const engine::Vec2 offset = rushRootOffset();
  // Only the travel since the last frame is passed on, turned into world space. If the offset
  // grows from 3 to 3.5 in 0.02 s, the step is 0.5 and the velocity 25 at unit scale, while the
  // skin goes to -3.5.
  const engine::Vec2 step = transform().localToWorld().applyVector(offset - m_rushCarried);
  m_rushCarried = offset;
  m_spineRoot->transform().setLocalPosition(-offset);
  const float dt = engine::Time::deltaTime();
  if (m_body && m_body->bodyType() != engine::RigidbodyType2D::Static) {
    // A zero time step gives zero velocity instead of a division by zero. Without a body, or with
    // a static one, the step is applied to the transform directly.
    m_body->setVelocity(dt > 0 ? step / dt : engine::Vec2{});
  } else {
    transform().setPosition(position() + step);
  }
}

void Monster::onBecameInvisibleCheck() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || cam->viewRect().contains(position())) return;
  // Cleared before hiding, so a monster activated again later is not hidden by the same old
  // request.
  m_disActiveInInvisible = false;
  gameObject()->setActive(false);
}

void Monster::playOnce(const std::string& anima) {
  // Restarts the animation even if it is already running. Callers that must not restart it test
  // isPlaying first.
  if (m_spineAnimation && m_spineAnimation->valid() && !anima.empty()) m_spineAnimation->state().setAnimation(0, anima, false);
}

void Monster::playLoop(const std::string& anima) {
  if (!m_spineAnimation || !m_spineAnimation->valid() || anima.empty()) return;
  engine::AnimationState& state = m_spineAnimation->state();
  engine::TrackEntryPtr cur = state.current(0);
  // Leaves a running loop alone, so repeated move orders do not throw the walk back to its first
  // frame. A single play of the same animation is still replaced by the loop.
  if (cur && cur->loop && cur->animationName() == anima) return;
  state.setAnimation(0, anima, true);
}

namespace {
bool isPlaying(engine::SkeletonAnimation* anim, const std::string& name) {
  if (!anim || !anim->valid()) return false;
  engine::TrackEntryPtr cur = anim->state().current(0);
  return cur && cur->animationName() == name && (cur->loop || !cur->isComplete());
}
}  // namespace

void Monster::playBattleMusic(bool) {}

void Monster::OnStateWillChanged(MonsterAI_State oldState, MonsterAI_State newState) {
  if (oldState == MonsterAI_State_wander && newState == MonsterAI_State_zhiuji) showChat(m_chatMsg.zhuijiMsg, m_chatMsg.zhuijiGl);
}

void Monster::OnStateChanged(MonsterAI_State state) {
  monsterAI* a = ai();
  switch (state) {
    case MonsterAI_State_standby:
    case MonsterAI_State_dizzy:
      playLoop(m_standbyAnimation);
      break;
    case MonsterAI_State_wander: {
      const engine::Vec2 to{engine::random::range(m_wanderArea.x, m_wanderArea.x + m_wanderArea.w),
                            engine::random::range(m_wanderArea.y, m_wanderArea.y + m_wanderArea.h)};
      MoveTo(to, m_moveSpd);
      break;
    }
    case MonsterAI_State_zhiuji:
      if (MapScript* map = m_mapLogic.get()) RunTo(map->getMonsterAttackTarget(position()), m_runSpd);
      break;
    case MonsterAI_State_runaway:
    case MonsterAI_State_runawayForAttack:
      playLoop(m_runAnimation);
      if (m_NavAgent) m_NavAgent->stop();
      break;
    case MonsterAI_State_back:
      showChat(m_chatMsg.leaveMsg, m_chatMsg.leaveGl);
      // The AI's own home point takes precedence. The position saved in awake serves only a
      // monster without an AI.
      RunTo(a ? a->m_srcPosistion : m_srcPosistion, m_runSpd);
      break;
    case MonsterAI_State_attack:
      showChat(m_chatMsg.attackMsg, m_chatMsg.attackGl);
      excuteAttack();
      break;
    case MonsterAI_State_die: {
      playOnce(m_animationDie);
      // The line goes to the map because the bubble is a child of this object and disappears with
      // it below. With diedGl = 30, draws 0 to 29 speak and 30 to 99 stay silent.
      std::optional<std::string> line;
      if (m_isContainMsg && !m_chatMsg.diedMsg.empty() && engine::random::range(0, 99) < m_chatMsg.diedGl)
        line = m_chatMsg.diedMsg[static_cast<size_t>(engine::random::range(0, static_cast<int>(m_chatMsg.diedMsg.size()) - 1))];
      if (MapScript* map = m_mapLogic.get()) map->OnMonsterDie(*this, line);
      gameObject()->setActive(false);
      break;
    }
    case MonsterAI_State_defense:
      if (!isPlaying(m_spineAnimation.get(), m_DefenseAnimation)) playOnce(m_DefenseAnimation);
      break;
    case MonsterAI_State_hurt:
      showChat(m_chatMsg.hurtMsg, m_chatMsg.hurtGl);
      // A skeleton may lack the hurt animation, in which case nothing is played. Attacked then
      // sees that it is not playing and ends the hurt state itself, so the AI does not wait for a
      // completion that cannot come.
      if (!m_HurtAnimation.empty() && m_spineAnimation && m_spineAnimation->valid() &&
          m_spineAnimation->data().findAnimation(m_HurtAnimation) && !isPlaying(m_spineAnimation.get(), m_HurtAnimation))
        playOnce(m_HurtAnimation);
      break;
    default:
      break;
  }
}

void Monster::showChat(const std::vector<std::string>& list, int gl) {
  // A bubble still showing blocks a new line, so one remark never cuts off another.
  if (!m_isContainMsg || list.empty() || !m_chatObj || m_chatObj->activeSelf()) return;
  const std::string& line = list[static_cast<size_t>(engine::random::range(0, static_cast<int>(list.size()) - 1))];
  if (engine::random::range(0, 99) >= gl) return;
  m_chatObj->setActive(true);
  if (auto* talk = m_chatObj->getComponent<TalkOverHead>()) talk->showText(line, 2, false);
}

void Monster::destoryChat() {
  if (m_chatObj) m_chatObj->setActive(false);
}

void Monster::excuteAttack() {
  // Each attack starts as normal. Only a rush event inside the animation turns it into a rush,
  // which is why the type is reset before playing.
  m_attackType = attack_type_normal;
  const std::string& anima = distanceToPlayer() <= m_AtkDistance2 ? m_atkAnimation : m_RemoteAtkAnimation;
  playOnce(anima);
  // Warnings are chosen by animation name, and are taken down again when the attack animation
  // completes or a rush ends.
  cheackWaringShow(anima);
  if (MapScript* map = m_mapLogic.get()) LookAt(map->getMonsterAttackTarget(position()), 0);
  if (m_isCanTarget) {
    isAttking = false;
    isReady = true;
  }
}

void Monster::MoveTo(engine::Vec2 pos, float spd) {
  playLoop(m_walkAnimation);
  if (monsterAI* a = ai()) a->MoveTo(pos, spd);
}

void Monster::RunTo(engine::Vec2 pos, float spd) {
  playLoop(m_runAnimation);
  if (monsterAI* a = ai()) a->MoveTo(pos, spd);
}

void Monster::cheackWaringShow(const std::string& name) {
  for (auto& w : m_waings)
    if (w) w->cheackAndShow(name);
}

void Monster::disWaringShow() {
  for (auto& w : m_waings)
    if (w) w->disWaring();
}

void Monster::spineEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
  // Done for every event, sounds included, so any event allows aiming again as long as isReady is
  // still set.
  isResetTar = true;
  const std::string& name = e.name();
  if (name == "rush") {
    isReady = false;
    isAttking = true;
    m_attackType = attack_type_rush;
    m_rushAnimation = entry.animationName();
    // Takes the root's present offset as the starting point, so the body follows only the travel
    // made after the event, not what the animation had covered before it.
    if (carriesSkin()) m_rushCarried = rushRootOffset();
    gameObject()->broadcastMessage("setDamageByCollisionInCollider");
  } else if (name.find("attacking") != std::string::npos) {
    // The name is matched as a substring, so an event called attacking2 lands here too, while the
    // other events need their exact name. The event's string is passed on to the damage boxes.
    isReady = false;
    isAttking = true;
    gameObject()->broadcastMessage("excuteDamageBox", e.stringValue);
  } else if (name == "shoot") {
    isAttking = true;
    fireShot(e);
  } else if (name == "playsound") {
    if (!isHideAudio) AudioManager::playAudio(e.stringValue);
  }
}

void Monster::fireShot(const engine::SkeletonEvent& e) {
  // The string splits at its first comma: "hand,a,b" gives "hand" as the bone and "a,b" as the
  // rest. Without a comma nothing is fired.
  const size_t comma = e.stringValue.find(',');
  if (comma == std::string::npos || !m_spineAnimation) return;
  MapScript* map = m_mapLogic.get();
  AttackShootItem* item = fireFromBone(*m_spineAnimation, e.stringValue.substr(0, comma), e.stringValue.substr(comma + 1),
                                       *gameObject(), map ? map->gameObject() : nullptr, m_attackAttr.m_BaseDamage);
  // Shots with isShowLei set keep the collision setting their boxes came with; on the others every
  // box is switched to damage by collision.
  if (item && !item->isShowLei)
    for (attackBox* box : item->gameObject()->getComponentsInChildren<attackBox>(true)) box->m_excuteDamageByCollision = true;
}

void Monster::spineAnimationEnd(engine::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  // The checks are independent: a rush that is also the attack animation is first closed here and
  // then reported to the AI as a finished attack.
  if (!m_rushAnimation.empty() && name == m_rushAnimation) rushEnd();
  if (name == m_atkAnimation || name == m_RemoteAtkAnimation) {
    if (monsterAI* a = ai()) a->AttackAnimationEnd();
    disWaringShow();
  }
  // During a knockback the hurt state is ended by the delayed hurtCmpt, so a completion arriving
  // meanwhile must not end it early.
  if (name == m_HurtAnimation && !mIsInBeatBack)
    if (monsterAI* a = ai()) a->hurtAnimationEnd();
}

void Monster::rushEnd() {
  // The body followed the rush through the world and stands where it carried the skeleton;
  // the skin comes back onto it.
  if (m_body && m_body->bodyType() != engine::RigidbodyType2D::Static) m_body->setVelocity({});
  if (carriesSkin()) m_spineRoot->transform().setLocalPosition({0, 0});
  if (m_spineAnimation && m_spineAnimation->valid()) {
    // Clearing the tracks alone would leave the last pose, with the root still far out, and the
    // skin back at zero would be drawn away from its body. The setup pose removes that offset.
    m_spineAnimation->state().clearTracks();
    m_spineAnimation->skeleton().setToSetupPose();
  }
  m_rushCarried = {};
  // isRushing needs this name, so clearing it stops carryRush even when m_attackType still says
  // rush.
  m_rushAnimation.clear();
  gameObject()->broadcastMessage("releaseCollisionDamage");
  disWaringShow();
}

void Monster::touchedMap(const engine::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag("Map")) return;
  monsterAI* a = ai();
  if (!a || a->CurState() != MonsterAI_State_attack || m_attackType != attack_type_rush) return;
  // rushEnd clears the tracks, so this animation will not complete and report itself. The AI is
  // therefore moved on by the calls below.
  rushEnd();
  m_attackType = attack_type_normal;
  a->NextState(MonsterAI_State_attack);
  a->setCurState(MonsterAI_State_standby);
}

void Monster::onCollisionEnter2D(const engine::Collision2D& collision) { touchedMap(collision); }
// Stay contacts count as well as enter, because a rush may begin while the monster already touches
// the map and then no new enter would come. Resetting m_attackType makes later contacts harmless
// until the next rush.
void Monster::onCollisionStay2D(const engine::Collision2D& collision) { touchedMap(collision); }

void Monster::dizzyEnd() {
  if (m_xuanyunTx) engine::destroy(m_xuanyunTx.get());
  // The empty reference lets the next stun create its effect; Attacked makes one only when none is
  // held.
  m_xuanyunTx.reset();
}

void Monster::destoryBloodTx() {
  if (m_curBloodTx) engine::destroy(m_curBloodTx.get());
  m_curBloodTx.reset();
}

namespace {
engine::GameObject* effectOn(engine::GameObject* parent, const char* path, float scale) {
  engine::GameObject* eft = engine::instantiate(path, parent);
  if (!eft) return nullptr;
  eft->transform().setLocalPosition({0, 0});
  eft->transform().setLocalScale({scale, scale});
  return eft;
}
}  // namespace

void Monster::Attacked(const AttackAttribute& attr) {
  invoke("destoryBloodTx", 0.8f);
  // Example: a result of {40, 10, 0, 0} takes 50 HP. If their draws succeed, the fire debuff is
  // then given 10 * 0.2 = 2 and the Debuff_type_liuxue one 40 * 0.1 = 4.
  const std::array<float, 4> damage = attr.calculateDamage(m_def, m_eleDef);
  const std::shared_ptr<WeaponData> w = playerWeaponRecord();
  const engine::Vec2 p = position();
  const float z = transform().localZ();
  if (damage[0] > 0) {
    if (engine::GameObject* eft = effectOn(gameObject(), "blood/normalBlood", 2)) m_curBloodTx = eft;
    // The number shown is cut to a whole one while HP loses the exact value, so a hit of 2.7 reads
    // 2.
    showDamage(static_cast<int>(damage[0]), {p.x, p.y, z - 5}, "Prefabs/normalDamage", false);
    m_curHp -= damage[0];
  }
  if (damage[1] > 0) {
    effectOn(gameObject(), "blood/huo", 1);
    showDamage(static_cast<int>(damage[1]), {p.x, p.y - 0.3f, z - 5}, "Prefabs/fireDamage", true);
    m_curHp -= damage[1];
    // Chances are percent: p of 100 draws from 0 to 99 fall below p.
    if (w && engine::random::range(0, 99) < entryOr0(w->m_KangxingProbability, 0)) addDebuf(5, damage[1] * 0.2f, Debuff_type_huo);
  }
  if (damage[2] > 0) {
    effectOn(gameObject(), "blood/du", 1);
    // Unlike the other three parts, this one takes no HP here. The whole amount goes to the
    // debuff.
    addDebuf(5, damage[2], Debuff_type_du);
  }
  if (damage[3] > 0) {
    effectOn(gameObject(), "blood/dian", 1);
    showDamage(static_cast<int>(damage[3]), {p.x, p.y + 0.3f, z - 5}, "Prefabs/leidianDamage", true);
    m_curHp -= damage[3];
    if (w && engine::random::range(0, 99) < entryOr0(w->m_KangxingProbability, 1)) addDebuf(3, 0, Debuff_type_dian);
  }
  monsterAI* a = ai();
  if (w) {
    if (entryOr0(w->m_buffType, 0) >= 1 && engine::random::range(0, 99) < entryOr0(w->m_buffProbability, 0))
      addDebuf(7, damage[0] * 0.1f, Debuff_type_liuxue);
    if (entryOr0(w->m_buffType, 1) >= 1 && engine::random::range(0, 99) < entryOr0(w->m_buffProbability, 1) &&
        !(a && a->CurState() == MonsterAI_State_attack)) {
      if (!m_xuanyunTx) m_xuanyunTx = effectOn(gameObject(), "Prefabs/eft_xuanyun", 1);
      Dizzy();
    }
  }
  // Must come before the state test below, so that the test sees the AI's state after it has been
  // told of the hit.
  afterDamage();
  mIsInBeatBack = false;
  if (!a || a->CurState() != MonsterAI_State_hurt) return;
  if (attr.mBeatbackDis > 0) {
    // Takes the place of the hurt animation, so the end of the hurt state now rests on the tween
    // and the delayed hurtCmpt.
    playOnce(m_standbyAnimation);
    mIsInBeatBack = true;
    // A unit vector from the player. With the player at (0, 0), the monster at (3, 4) and a
    // knockback of 2, it is (0.6, 0.8) and the slide ends at (4.2, 5.6). It stays zero without a
    // player or when both stand on one spot, which avoids dividing by zero.
    engine::Vec2 away{};
    if (MapScript* map = m_mapLogic.get(); map && map->m_PlayerRole) {
      const engine::Vec2 d = p - map->m_PlayerRole->transform().position();
      if (engine::length(d) >= 0.00001f) away = d / engine::length(d);
    }
    const float delay = attr.mBeatbackDelay;
    // The callback holds a reference it can test, because the monster may be destroyed before the
    // slide ends.
    engine::Ref<Monster> self = this;
    engine::tween::move(&transform(), p + away * attr.mBeatbackDis, 0.05f).setTarget(gameObject()).onComplete([self, delay] {
      if (self) self->invoke("hurtCmpt", delay);
    });
    return;
  }
  if (!isPlaying(m_spineAnimation.get(), m_HurtAnimation)) hurtCmpt();
}

// Callers lower m_curHp first. Listeners get the remaining share, 30 of 120 being 0.25; it is not
// clamped, so a hit beyond the remaining HP gives a negative value.
void Monster::afterDamage() {
  if (monsterAI* a = ai()) a->beAttacked();
  if (m_hpProgress) m_hpProgress->updateHpPecent(m_curHp, m_hp);
  m_hpEvent.invoke(m_curHp / m_hp);
}

void Monster::hurtCmpt() {
  mIsInBeatBack = false;
  if (monsterAI* a = ai()) a->hurtAnimationEnd();
}

// Ticks bypass calculateDamage, so defences do not reduce them, and they start no debuffs or
// knockback. The dy offset keeps the number apart from others at the same spot.
void Monster::takeTick(float damage, const std::string& prefab, float dy) {
  const engine::Vec2 p = position();
  showDamage(static_cast<int>(damage), {p.x, p.y + dy, transform().localZ() - 5}, prefab, true);
  m_curHp -= damage;
  afterDamage();
}

void Monster::Burn(float damage) { takeTick(damage, "Prefabs/fireDamage", -0.2f); }
void Monster::blood(float damage) { takeTick(damage, "Prefabs/bloodDamage", -0.3f); }
void Monster::Piosion(float damage) { takeTick(damage, "Prefabs/PiosionDamage", -0.3f); }

void Monster::Dizzy() {
  if (monsterAI* a = ai()) a->Dizzyed(1.5f);
}

void Monster::xuanyun() {}
void Monster::IDebuffEnd(Debuff_type) {}

void Monster::addDebuf(float delta, float damage, Debuff_type type) {
  // There is one component per debuff type: a repeated hit resets the running one instead of
  // stacking a second. Debuff_type_liuxue has its own reset method.
  for (DebuffLogic* d : gameObject()->getComponents<DebuffLogic>()) {
    if (d->BuffType() != type) continue;
    type == Debuff_type_liuxue ? d->resetDeltaByLiuxue(delta, damage) : d->resetDelta(delta, damage);
    return;
  }
  gameObject()->addComponent<DebuffLogic>()->initData(this, delta, damage, type);
}

void Monster::removeDebuff() {
  cancelInvoke("Piosion");
  cancelInvoke("Burn");
}

void Monster::showIn() {}

void Monster::showOut() {
  // From 8 units away the monster vanishes at once. Nearer, it stays active until update finds its
  // position outside the camera's view.
  if (distanceToPlayer() >= 8) {
    gameObject()->setActive(false);
  } else {
    m_disActiveInInvisible = true;
  }
}

void Monster::addHpChanged(MonsterHpChangeHnadler::Listener listener) { m_hpEvent.addListener(std::move(listener)); }

float Monster::excuteAttackByCinema(const std::string& animation, float, float rotate) {
  // A negative angle means keep the present rotation, so 0 is a real angle. The returned duration
  // is 0 when nothing could be played.
  if (rotate >= 0) transform().setRotation(rotate);
  if (!m_spineAnimation || !m_spineAnimation->valid()) return 0;
  engine::TrackEntryPtr entry = m_spineAnimation->state().setAnimation(0, animation, false);
  return entry ? entry->animationDuration() : 0;
}

void Monster::standbyWithCinema(const std::string& anima, float rotate) {
  if (m_NavAgent) m_NavAgent->stop();
  if (rotate >= 0) transform().setRotation(rotate);
  // Sets the loop directly, so it starts from the beginning even if the same one is running. An
  // empty name falls back to the standby animation.
  if (m_spineAnimation && m_spineAnimation->valid())
    m_spineAnimation->state().setAnimation(0, anima.empty() ? m_standbyAnimation : anima, true);
}

void Monster::MovetToWithCinema(engine::Vec2 pos, float spd, ArrivedCallback callback) {
  playLoop(m_walkAnimation);
  if (!m_NavAgent) return;
  m_NavAgent->maxSpeed = spd;
  // The order goes straight to the agent, past the AI. Without an agent the method has already
  // returned and the callback is not called.
  m_NavAgent->setDestination(pos, std::move(callback));
}

void Monster::reflect(engine::Fields<Monster>& f) {
  // The strings are the keys template data is read by, so renaming one breaks its link to existing
  // templates. Run-time fields such as m_curHp are left out because awake derives them.
  f.inherit<LivingObject>()
      .setter<MonsterDataFields>("m_md",
                                 [](Monster& m, const MonsterDataFields& v) {
                                   m.m_md->m_uuid = v.m_uuid;
                                   m.m_md->m_flushDelta = v.m_flushDelta;
                                 })
      .add("m_NavAgent", &Monster::m_NavAgent)
      .add("m_ai", &Monster::m_ai)
      .add("m_attackAttr", &Monster::m_attackAttr)
      .add("m_def", &Monster::m_def)
      .add("m_eleDef", &Monster::m_eleDef)
      .add("m_hp", &Monster::m_hp)
      .add("m_moveSpd", &Monster::m_moveSpd)
      .add("m_runSpd", &Monster::m_runSpd)
      .add("m_attackDelta", &Monster::m_attackDelta)
      .add("m_attackDelta_group", &Monster::m_attackDelta_group)
      .add("m_isNeedDifDelta", &Monster::m_isNeedDifDelta)
      .add("m_AtkDistance1", &Monster::m_AtkDistance1)
      .add("m_AtkDistance2", &Monster::m_AtkDistance2)
      .add("m_minDistanceToRole", &Monster::m_minDistanceToRole)
      .add("m_activeDistance", &Monster::m_activeDistance)
      .add("m_runawayByHpPecent", &Monster::m_runawayByHpPecent)
      .add("m_maxLiftDistance", &Monster::m_maxLiftDistance)
      .add("m_wanderArea", &Monster::m_wanderArea)
      .add("m_walkAnimation", &Monster::m_walkAnimation)
      .add("m_runAnimation", &Monster::m_runAnimation)
      .add("m_standbyAnimation", &Monster::m_standbyAnimation)
      .add("m_atkAnimation", &Monster::m_atkAnimation)
      .add("m_RemoteAtkAnimation", &Monster::m_RemoteAtkAnimation)
      .add("m_DefenseAnimation", &Monster::m_DefenseAnimation)
      .add("m_HurtAnimation", &Monster::m_HurtAnimation)
      .add("m_animationDie", &Monster::m_animationDie)
      .add("m_spineAnimation", &Monster::m_spineAnimation)
      .add("m_spineRoot", &Monster::m_spineRoot)
      .add("m_collectMaterialIdx", &Monster::m_collectMaterialIdx)
      .add("m_collectMaterialNum", &Monster::m_collectMaterialNum)
      .add("DiedCinema", &Monster::DiedCinema)
      .add("m_monsterName", &Monster::m_monsterName)
      .add("isHideAudio", &Monster::isHideAudio)
      .add("m_hpProgress", &Monster::m_hpProgress)
      .add("m_isCanTarget", &Monster::m_isCanTarget)
      .add("m_targetDistance", &Monster::m_targetDistance)
      .add("m_showTimeLimiteUp", &Monster::m_showTimeLimiteUp)
      .add("m_showTimeLimiteDown", &Monster::m_showTimeLimiteDown);
}

ENGINE_COMPONENT(Monster)
