/*
 * Turns stick input, equipment changes, skeleton events and hits into the player character's
 * actions. The move stick drives the legs through moveControl; the attack stick starts a charge in
 * attackLogic, and its release strikes, after which events in the body animation launch damage
 * boxes or projectiles and its completion restores walking or stand-by. Equipment changes replace
 * the animation names and damage values those steps use. PlayerData, reached through static calls,
 * holds the weapon, ammunition and health, and changes are announced by broadcast. start must run
 * first, because it sets m_defaultData, which later methods use without a check.
 */
#include "combat/player/player_logic.hpp"

#include <cmath>

#include "combat/attack/attack_shoot_item.hpp"
#include "combat/debuff/debuff_logic.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/player/atk_range_effect.hpp"
#include "combat/player/attack_logic.hpp"
#include "combat/player/default_data.hpp"
#include "combat/player/move_control.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/joystick/joystick.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/equip.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/return_home.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {

using vorn::Common::GameData;
using vorn::Common::WeaponData;

GameControl* control() { return GameControl::s_Instance(); }

// Null when there is no game controller or it has no view, so callers test the result.
GameView* hud() {
  GameControl* c = control();
  return c ? c->m_gameView.get() : nullptr;
}

// Null for bare hands, which lets callers test the record alone.
std::shared_ptr<WeaponData> recordOf(const std::shared_ptr<Weapon>& w) {
  return w ? w->getMaterialData<WeaponData>() : nullptr;
}

// Accepts a null record, so a true result also proves that the record can be dereferenced.
bool isRanged(const WeaponData* d) {
  return d && (d->m_atkType == vorn::attack_typ_arrow || d->m_atkType == vorn::attack_typ_bullet);
}

void broadcastItemWorn(const MaterialRef& item) {
  auto* bundle = vorn::DataBundle::getDefaultBundle();
  bundle->setValue("data", item);
  bundle->setValue("type", 9);
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged, bundle);
}

// The shake's "type" is a float strength, as the controller reads it.
void broadcastCameraShake(float type) {
  auto* bundle = vorn::DataBundle::getDefaultBundle();
  bundle->setValue("type", type);
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_CameraShake, bundle);
}

// The charge time of a weapon record; a table that gives none would divide by zero.
float chargeTimeOf(const WeaponData& w) {
  // The result is a divisor for the charge animation's time scale, so a zero or negative table
  // value is reported and replaced.
  if (w.m_MaxChargeTime > 0) return static_cast<float>(w.m_MaxChargeTime);
  engine::log::error("weapon " + std::to_string(w.m_Id) + " has no charge time (m_MaxChargeTime " +
                     std::to_string(w.m_MaxChargeTime) + "); it charges in 1.2 s");
  return 1.2f;
}

// Runs `done` after `seconds` of frame time, on the game clock's counters when it runs, else
// on the character's own.
void afterSeconds(PlayerLogic& self, float seconds, std::function<void()> done) {
  TimeUnit* clock = TimeUnit::s_Instance();
  if (!clock) {
    self.CallBackDelay(seconds, std::move(done));
    return;
  }
  auto counter = std::make_shared<TimeCounter>(seconds);
  // The callback is stored inside the counter, so capturing a shared pointer there would form a
  // cycle and keep the counter alive.
  std::weak_ptr<TimeCounter> weak = counter;
  counter->mFinishCallBack.add([weak, done = std::move(done)] {
    // The clock is looked up again because it may have gone by the time the counter finishes. The
    // counter is removed before done runs, so done may start another delay.
    if (auto c = weak.lock(); c && TimeUnit::s_Instance()) TimeUnit::s_Instance()->removeTimeCount(c);
    done();
  });
  clock->addTimeCount(counter);
}

}  // namespace

// False without attack logic, so code behind a true result may use m_atkLogic without testing it.
bool PlayerLogic::charging() const { return m_atkLogic && m_atkLogic->isInAttack(); }

// Puts a number at the character's position, 5 below its local z. Different dy values keep the
// numbers of one hit from covering each other.
engine::Vec3 PlayerLogic::numberPosition(float dy) const {
  const engine::Vec2 p = transform().position();
  return {p.x, p.y + dy, transform().localZ() - 5};
}

// Both Chinese language settings show the first text and every other setting shows the second.
void PlayerLogic::toast(const char* chinese, const char* english) {
  const bool zh = vorn::Global::m_curLanguage == vorn::res_Location_cht || vorn::Global::m_curLanguage == vorn::res_Location_ch;
  if (GameView* view = hud()) view->showDefaultToast(zh ? chinese : english);
}

void PlayerLogic::breakReturnHome() {
  if (GameView* view = hud()) view->stopReturnHome();
}

// Unlike breakReturnHome, this destroys the effect object itself, and only when the effect says it
// can be broken.
void PlayerLogic::destroyBreakableReturnHome() {
  GameView* view = hud();
  if (!view || !view->m_curReturnPrefab) return;
  auto* effect = view->m_curReturnPrefab->getComponent<returnHome>();
  if (effect && effect->isCanBreak) engine::destroy(view->m_curReturnPrefab.get());
}

void PlayerLogic::start() {
  if (auto* cam = scene().findObjectOfType<MianCamera>()) cam->Folloer(gameObject()->getComponent<engine::Rigidbody2D>());
  m_defaultData = gameObject()->getComponentInChildren<DefaultData>(true);
  // Adding a component with built-in values guarantees that m_defaultData is set from here on.
  if (!m_defaultData) m_defaultData = gameObject()->addComponent<DefaultData>();
  m_standByAnimation = m_defaultData->m_animaNormalStandby;
  m_AtkReadyAnimation = m_defaultData->m_animaNormalReadyAtk;
  m_AtkAnimation = m_defaultData->m_animaNormalAtk;
  m_walkAnimation = m_defaultData->m_animaNormalWalk;
  if (m_bodyAnimation && m_bodyAnimation->valid()) {
    engine::AnimationState& state = m_bodyAnimation->state();
    // The two listeners drive the rest of an attack: events fire the hit or shot, and completion
    // ends the strike.
    m_completeListener = state.onComplete.add([this](engine::TrackEntry& e) { bodyAnimationCompleted(e); });
    m_eventListener = state.onEvent.add([this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { bodyEvent(e, ev); });
  }
  if (m_atkLogic) {
    // Until equipChanged runs, the attack logic works with these bare-hand names and values.
    m_atkLogic->AttackAnimationNmae(m_AtkAnimation);
    m_atkLogic->ReadyAtkAnimationName(m_AtkReadyAnimation);
    m_atkLogic->MaxDamage(m_defaultData->m_defaultMaxDamage);
    m_atkLogic->MinDamage(m_defaultData->m_defaultMinDamage);
    m_atkLogic->MaxReadyTime(m_defaultData->m_attackReadyMaxTime);
  }
  standByAnimation();
  gameObject()->broadcastMessage("setAttacker", gameObject());
  engine::GameObject* body = m_bodyAnimation ? m_bodyAnimation->gameObject() : gameObject();
  for (const std::string& bone : m_defaultData->m_weaponBones) {
    // A direct child is preferred; the deep search covers bones nested further down.
    engine::GameObject* boneObject = body->findChild(bone) ? body->findChild(bone) : body->findDeep(bone);
    engine::GameObject* sp = boneObject ? boneObject->findChild("weapon_sp") : nullptr;
    // Only bones with a weapon_sp sprite enter the map. equipChanged skips any weapon bone that is
    // not found here.
    if (auto* sprite = sp ? sp->getComponent<engine::SpriteRenderer>() : nullptr) m_weaponBoneObject[bone] = sprite;
  }
}

void PlayerLogic::update() {
  LivingObject::update();
  // The aim is refreshed every frame of a charge, so it follows a moving monster and switches when
  // another becomes the nearest.
  if (charging()) flushRoleRotationInAttack();
}

void PlayerLogic::onDestroy() {
  m_legAnimation.reset();
  m_bodyAnimation.reset();
}

// Aims at the nearest monster within 5.5. With a target the rotation is locked, so the move stick
// steers the walk without turning the body; without one the lock is lifted and the facing follows
// the move stick.
void PlayerLogic::flushRoleRotationInAttack() {
  GameControl* c = control();
  Monster* target = c ? c->getNearstMonsterTo(transform().position(), 5.5f) : nullptr;
  if (!target) {
    if (m_moveLogic) m_moveLogic->setRotationLock(false);
    return;
  }
  if (m_moveLogic) m_moveLogic->setRotationLock(true);
  if (m_atkLogic) m_atkLogic->changeReadyRotation(target->transform().position() - transform().position());
}

// Touches only the sprites of the weapon in hand, which equipChanged collects; the other bones
// stay hidden.
void PlayerLogic::setWeaponVis(bool vis) {
  for (auto& sprite : m_weaponBoneObjectTemp)
    if (sprite) sprite->setEnabled(vis);
}

void PlayerLogic::setBagAlpha(float alpha) {
  if (!m_bodyAnimation || !m_bodyAnimation->valid()) return;
  for (const char* path : {"bag_1", "bag_2", "bag_3", "bag_4", "bag_5"}) m_bodyAnimation->skeleton().setRegionAlpha(path, alpha);
}

void PlayerLogic::showBag() { setBagAlpha(1); }
void PlayerLogic::disableBag() { setBagAlpha(0); }

// ---- speed ---------------------------------------------------------------------------------

float PlayerLogic::getDefaultMoveSpd() {
  // Besides returning the speed this sets m_animaScale, which the stick release and the scripted
  // walk use as a time scale. With 1.8 the speed is 2.16 and the scale 1.2.
  m_animaScale = (m_defaultData->m_defautMoveSpd * 1.2f) / m_defaultData->m_defautMoveSpd;
  return m_defaultData->m_defautMoveSpd * 1.2f;
}

// Multiplies the gait, charge and health factors. Running with m_isPiLao set and no charge gives
// 1.5 * 1 * 0.75 = 1.125, so the speed becomes 2.16 * 1.125 = 2.43.
float PlayerLogic::getMoveSpeedPecent() {
  const DefaultData& d = *m_defaultData;
  const float run = m_moveLogic && m_moveLogic->m_lastMoveIsRun ? d.m_runSpdScale : 1.0f;
  float attack = 1;
  if (charging()) {
    auto w = recordOf(PlayerData::getCurBattleWeapon());
    // Despite its name, m_wpHeight serves here as the weapon's speed factor during a charge; bare
    // hands use 0.8.
    attack = w ? w->m_wpHeight : 0.8f;
  }
  // m_isPiLao is tested first, so it outweighs m_isHealth when both are set.
  const float health = PlayerData::m_isPiLao ? d.m_noHealthSpdScale : (PlayerData::m_isHealth ? d.m_HealthSpdScale : 1.0f);
  return run * attack * health;
}

// The speed is stored, not recomputed each frame, so this has to be called again after a change of
// gait, charge or health.
void PlayerLogic::applySpeed() {
  if (m_moveLogic) m_moveLogic->m_spd = getDefaultMoveSpd() * getMoveSpeedPecent();
}

void PlayerLogic::setLegTimeScale() {
  // Uses the same factors as the speed, so the legs step faster or slower in proportion to the
  // ground covered.
  if (m_legAnimation) m_legAnimation->timeScale = 1.2f * getMoveSpeedPecent();
}

void PlayerLogic::setmoveASpeed() { applySpeed(); }

void PlayerLogic::setPlayerMoveState(PlayerMoveState state) {
  setWeaponVis(true);
  if (!m_moveLogic) return;
  if (charging()) {
    // During a charge the requested state is ignored and the gait last used is entered again.
    m_moveLogic->m_lastMoveIsRun ? m_moveLogic->toRun() : m_moveLogic->toWalk();
  } else if (m_moveLogic->isMoving()) {
    if (state == PlayerMoveState_run) {
      // toRun and toWalk set m_lastMoveIsRun, which the speed factors read, so they have to come
      // before applySpeed and setLegTimeScale.
      m_moveLogic->toRun();
      setLegTimeScale();
      applySpeed();
    } else if (state == PlayerMoveState_walk) {
      m_moveLogic->toWalk();
      applySpeed();
      setLegTimeScale();
    }
  } else if (state == PlayerMoveState_walk || state == PlayerMoveState_run) {
    // While standing, only the wish is remembered; the next push of the move stick starts in that
    // gait.
    m_moveLogic->m_lastMoveIsRun = state == PlayerMoveState_run;
  }
}

// ---- sticks ----------------------------------------------------------------------------------

void PlayerLogic::MoveStivkActive() {
  // Starting to walk interrupts both the return home and fishing.
  breakReturnHome();
  if (m_isfishing)
    if (GameControl* c = control()) c->stopFishing();
  destroyBreakableReturnHome();
  if (!m_moveLogic) return;
  if (charging()) {
    // The attack state keeps the legs walking and leaves the run flag as it was, so the gait can
    // return after the strike.
    m_moveLogic->toAttack();
    applySpeed();
    setLegTimeScale();
  } else {
    m_moveLogic->m_lastMoveIsRun ? m_moveLogic->toRun() : m_moveLogic->toWalk();
    setLegTimeScale();
  }
  applySpeed();
  // During a charge the body keeps its charge animation and only the legs walk.
  if (!charging() && m_bodyAnimation && m_bodyAnimation->valid()) m_bodyAnimation->state().setAnimation(0, m_walkAnimation, true);
}

void PlayerLogic::onStickDrag(engine::Vec2 dir) {
  if (!control()) return;
  setWeaponVis(true);
  destroyBreakableReturnHome();
  if (m_moveLogic) m_moveLogic->move(dir);
}

// The stick's release. The legs stop in any case, but the body changes to stand-by only outside a
// charge, whose animation must go on.
void PlayerLogic::MoveStivkDisActive() {
  if (!control()) return;
  destroyBreakableReturnHome();
  if (m_moveLogic) m_moveLogic->stop();
  if (m_legAnimation) m_legAnimation->timeScale = m_animaScale;
  if (charging() || !m_bodyAnimation || !m_bodyAnimation->valid()) return;
  m_bodyAnimation->timeScale = m_animaScale;
  m_bodyAnimation->state().setAnimation(0, m_standByAnimation, true);
}

// Begins a charge after checking stamina and, for ranged weapons, ammunition. Both checks come
// before setReadyAtk, so a refused attempt starts no charge.
void PlayerLogic::AttackStickActive() {
  breakReturnHome();
  GameControl* c = control();
  if (!c) return;
  if (c->m_naili <= 0) {
    toast("耐力不足!", "Insufficient STA!");
    // The stick lets go of the touch, so holding it on does nothing.
    if (GameView* view = hud(); view && view->m_atkStick) {
      view->m_atkStick->setEnabled(false);
      view->m_atkStick->setEnabled(true);
    }
    return;
  }
  c->m_isInAttacking = true;
  setWeaponVis(true);
  destroyBreakableReturnHome();
  if (!PlayerData::isTeachComplete(teachIdx_atk)) {
    c->atkTeachCmpt();
    PlayerData::completeTeach(teachIdx_atk);
  }
  const auto w = recordOf(PlayerData::getCurBattleWeapon());
  const int slot = PlayerData::m_curUsedWpIdx;
  if (isRanged(w.get())) {
    // The slot range is tested first because the slot then indexes m_curUsedBullet. A value of -1
    // there means that no ammunition is chosen.
    const bool noAmmo = slot < 0 || slot > 2 || PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] == -1 ||
                        PlayerData::getCurUsedBulletNum(slot) <= 0;
    if (noAmmo) {
      auto* bundle = vorn::DataBundle::getDefaultBundle();
      bundle->setValue("type", 0);
      bundle->setValue("content", GameData::getMsgByKey(TextKey::key_needArrow));
      vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_UIMessage, bundle);
      return;
    }
  }
  if (m_moveLogic) {
    m_moveLogic->setRotationLock(true);
    // This slow speed stays for a character that stands with the run flag clear; otherwise
    // applySpeed below replaces it.
    m_moveLogic->m_spd = m_defaultData->m_speedInAtk;
  }
  // The charge has to start before the speed is worked out below, because the charge factor
  // applies only once charging() is true.
  if (m_atkLogic) m_atkLogic->setReadyAtk();
  flushRoleRotationInAttack();
  const float chargeTime = m_atkLogic ? m_atkLogic->MaxReadyTime() : m_defaultData->m_attackReadyMaxTime;
  if (m_rangeEft) {
    m_rangeEft->gameObject()->setActive(true);
    if (isRanged(w.get())) {
      // The displayed angle gets the same limits as the spread in shoot, from angleMax down to
      // angleMin over the charge time. isRanged has already ruled out a null record.
      m_rangeEft->setAngleEft(4, static_cast<float>(w->angleMax), static_cast<float>(w->angleMin), chargeTime);
    } else {
      m_rangeEft->setDistanceEft(1, 80, chargeTime);
      if (w) engine::log::error("近战最大攻速为" + std::to_string(chargeTime));
    }
  }
  // The charge animation lasts exactly the charge time.
  if (m_bodyAnimation && m_atkLogic && chargeTime > 0) m_bodyAnimation->timeScale = m_atkLogic->getReadyAtkTime() / chargeTime;
  if (m_moveLogic && (m_moveLogic->isMoving() || m_moveLogic->m_lastMoveIsRun)) {
    applySpeed();
    setLegTimeScale();
  }
}

// The release of the attack stick: chooses the sound, strikes, then hands the resulting damage to
// the hit boxes. A release after AttackCancel is ignored through the cancel flag.
void PlayerLogic::AcctackStickDisActive() {
  GameControl* c = control();
  if (!c || !m_atkLogic || m_atkLogic->isAttackCancel()) return;
  if (GameView* view = hud(); view && view->m_atkStick) {
    // A stick that was not activated has no charge to release.
    if (auto* stick = dynamic_cast<engine::Joystick*>(view->m_atkStick.get()); stick && !stick->activated()) return;
  }
  if (!charging()) {
    // With stamina exhausted the hint is left out, since AttackStickActive has already told the
    // player why nothing happens.
    if (c->m_naili > 0) toast("请拖拽摇杆蓄力以进行攻击", "Please drag button to attack");
    return;
  }
  c->m_isInAttacking = false;
  // Undoes the scale that fitted the charge animation to the charge time, so the strike plays at
  // its own speed.
  if (m_bodyAnimation) m_bodyAnimation->timeScale = 1;
  const std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon();
  const auto w = recordOf(weapon);
  if (w && weapon->getDurability() > 0) {
    const int slot = PlayerData::m_curUsedWpIdx;
    if (isRanged(w.get()) && PlayerData::getCurUsedBulletNum(slot) <= 0) return;  // the charge stays
    const DefaultData& d = *m_defaultData;
    const std::string& atk = m_AtkAnimation;
    const char* sound = nullptr;
    // The sound follows from the attack animation's name. Melee2 weapons stay silent up to 15
    // percent charge, and a name matching no case plays nothing.
    if (atk == d.m_animaMelee1Atk) sound = "au_RoleAttack";
    else if (atk == d.m_animaMelee2Atk) sound = m_atkLogic->getReadyPecent() > 0.15f ? "au_RoleAttack" : nullptr;
    else if (atk == d.m_animaRemoteAtk) sound = "au_RoleCrossbow";
    else if (atk == d.m_animaRemoteGunAtk || atk == "HandGunAtk")
      sound = w->m_atkType == vorn::attack_typ_arrow ? "au_RoleCrossbow" : "au_RoleGun";
    if (sound) AudioManager::playAudio(sound);
  }
  m_atkLogic->Attack();
  if (m_rangeEft) m_rangeEft->gameObject()->setActive(false);
  if (m_moveLogic && m_moveLogic->isMoving()) applySpeed();
  // Read after Attack, because the record carries the damage of the last strike.
  AttackAttribute attr = m_atkLogic->getAttackAttr();
  // Knock-back needs a practically full charge; 0.99 leaves room for float rounding. At 0.98 the
  // record keeps no knock-back.
  if (m_atkLogic->getReadyPecent() >= 0.99f && w) {
    attr.mBeatbackDis = w->mBeatback;
    attr.mBeatbackDelay = w->mBeatbackDelay;
  }
  // The boxes receive their damage at the release; the attacking1 event of the strike animation
  // sends excuteDamageBox later.
  gameObject()->broadcastMessage("setBoxDamage", attr);
}

// Ends a charge without a strike and gives movement and facing back to the move stick.
void PlayerLogic::AttackCancel() {
  if (m_rangeEft) m_rangeEft->gameObject()->setActive(false);
  if (m_moveLogic && m_moveLogic->isMoving()) applySpeed();
  if (m_moveLogic) {
    m_moveLogic->setMoveEnable(true);
    m_moveLogic->setRotationLock(false);
  }
  if (m_atkLogic) {
    m_atkLogic->stopReadyAttack();
    // Makes the stick release that follows a cancel return early instead of striking or showing
    // the drag hint.
    m_atkLogic->setIsAttackCancel();
  }
  standByAnimation();
}

// Dragging does not steer the attack; the aim comes from flushRoleRotationInAttack.
void PlayerLogic::onAttackStickDrag(engine::Vec2) {}

// ---- equipment -------------------------------------------------------------------------------

void PlayerLogic::equipChanged() {
  // A running charge is ended first, because the animation names, charge time and damage it relies
  // on are replaced below.
  if (charging()) {
    m_atkLogic->attackEnd();
    if (m_moveLogic) m_moveLogic->setRotationLock(false);
    m_atkLogic->stopReadyAttack();
    m_atkLogic->setIsAttackCancel();
  }
  m_weaponBoneObjectTemp.clear();
  // All weapon sprites are hidden first, so nothing of the previous weapon remains when the new
  // one uses other bones.
  for (auto& [bone, sprite] : m_weaponBoneObject)
    if (sprite) sprite->setEnabled(false);
  const DefaultData& d = *m_defaultData;
  const auto w = recordOf(PlayerData::getCurBattleWeapon());
  // Bare hands: the element damage is cleared and the defaults replace the values left by the last
  // weapon.
  if (!w) {
    if (m_atkLogic) {
      m_atkLogic->ElementDamage({0, 0, 0});
      m_atkLogic->MaxDamage(d.m_defaultMaxDamage);
      m_atkLogic->MinDamage(d.m_defaultMinDamage);
      m_atkLogic->MaxReadyTime(d.m_attackReadyMaxTime);
    }
    m_AtkAnimation = d.m_animaNormalAtk;
    m_AtkReadyAnimation = d.m_animaNormalReadyAtk;
    m_standByAnimation = d.m_animaNormalStandby;
    m_walkAnimation = d.m_animaNormalWalk;
  } else {
    if (m_atkLogic) {
      m_atkLogic->AttackType(w->m_atkType);
      m_atkLogic->ElementDamage({static_cast<float>(w->getKangxingAtk(0)), static_cast<float>(w->getKangxingAtk(1)),
                                 static_cast<float>(w->getKangxingAtk(2))});
      // Goes through chargeTimeOf so that the attack logic gets a positive charge time.
      m_atkLogic->MaxReadyTime(chargeTimeOf(*w));
      m_atkLogic->MaxDamage(static_cast<float>(w->m_maxAtk));
      m_atkLogic->MinDamage(static_cast<float>(w->m_minAtk));
    }
    // The record holds only the prefix: "Melee1" gives "Melee1Atk", "Melee1ReadyAtk" and so on.
    // The result must match the DefaultData spelling for the release to find its sound.
    m_AtkAnimation = w->m_spineAnima + "Atk";
    m_AtkReadyAnimation = w->m_spineAnima + "ReadyAtk";
    m_standByAnimation = w->m_spineAnima + "Standby";
    m_walkAnimation = w->m_spineAnima + "Walk";
    // Bones and images are paired by index. A bone without an image of its own is still shown,
    // with the sprite it already has.
    for (size_t i = 0; i < w->m_boneName.size(); ++i) {
      auto it = m_weaponBoneObject.find(w->m_boneName[i]);
      if (it == m_weaponBoneObject.end() || !it->second) continue;
      it->second->setEnabled(true);
      if (i < w->m_boneimg.size()) it->second->setSprite("weapons/" + w->m_boneimg[i]);
      m_weaponBoneObjectTemp.push_back(it->second);
    }
  }
  if (m_atkLogic) {
    // Sent after both branches, so the attack logic and this class use the same names;
    // bodyAnimationCompleted recognises the end of a strike by m_AtkAnimation.
    m_atkLogic->AttackAnimationNmae(m_AtkAnimation);
    m_atkLogic->ReadyAtkAnimationName(m_AtkReadyAnimation);
  }
  standByAnimation();
}

// ---- body events -----------------------------------------------------------------------------

void PlayerLogic::bodyEvent(engine::TrackEntry&, const engine::SkeletonEvent& e) {
  // The animation sets the moment of a hit or shot, so damage falls on the right frame and not at
  // the stick's release.
  const std::string& name = e.name();
  if (name == "disweapon") {
    // The weapon stays hidden until stick input or a new movement state shows it again.
    setWeaponVis(false);
  } else if (name == "attacking1") {
    if (std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon()) broadcastItemWorn(weapon);
    // The event's string is passed on as the message argument, so the animation data selects what
    // is triggered.
    gameObject()->broadcastMessage("excuteDamageBox", e.stringValue);
    broadcastCameraShake(0.0f);
  } else if (name == "shoot") {
    shoot(e.stringValue);
  } else if (name == "playsound") {
    AudioManager::playAudio(e.stringValue);
  }
}

// Fires one volley from the named bone. The charge sets the spread, the last strike sets the
// damage, and one round is used up.
void PlayerLogic::shoot(const std::string& bone) {
  const std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon();
  const auto w = recordOf(weapon);
  const int slot = PlayerData::m_curUsedWpIdx;
  // Without a weapon or a loaded shot there is nothing to fire.
  if (!w || slot < 0 || slot > 2) return;
  const int ammo = PlayerData::m_curUsedBullet[static_cast<size_t>(slot)];
  if (ammo < 0 || PlayerData::getCurUsedBulletNum(slot) <= 0) return;
  broadcastItemWorn(weapon);
  std::optional<engine::Vec2> at = m_bodyAnimation && m_bodyAnimation->valid() ? m_bodyAnimation->boneWorldPosition(bone) : std::nullopt;
  // Falls back to the character's own position when the skeleton is not ready or the bone is not
  // found.
  const engine::Vec2 p0 = at.value_or(transform().position());
  // fmod keeps the sign of its input, so a negative angle is lifted into the range from 0 to 360:
  // -90 becomes 270.
  float z = std::fmod(transform().rotation(), 360.0f);
  if (z < 0) z += 360;
  const float charge = m_atkLogic ? m_atkLogic->getReadyPecent() : 0;
  // Half of the spread, which narrows as the charge grows. With angleMax 30 and angleMin 10 it is
  // 15 at no charge, 10 at half and 5 at full charge.
  const float half = (static_cast<float>(w->angleMax) - charge * static_cast<float>(w->angleMax - w->angleMin)) * 0.5f;
  const float damage = m_atkLogic ? m_atkLogic->getAttackAttr().m_BaseDamage : 0;
  const bool full = charge >= 0.99f;
  MapScript* map = m_mapLogic.get();
  constexpr float kDeg = 3.14159265f / 180;
  for (int i = 0; i < w->bulletNum; ++i) {
    engine::GameObject* arrow = engine::instantiate("Prefabs/arrow/player_arrow_" + std::to_string(ammo), map ? map->gameObject() : nullptr);
    if (!arrow) continue;
    // Each projectile draws its own deviation, used for both its rotation and its flight direction
    // so that the two agree.
    const float d = engine::random::range(-half, half);
    arrow->transform().setPosition(p0);
    arrow->transform().setRotation(z + d);
    if (auto* item = arrow->getComponent<AttackShootItem>()) {
      // Rotation 0 faces up, as in moveControl::facingOf, while cos and sin count from the x axis;
      // hence the 90 degrees. Rotation 0 without deviation gives (0, 1).
      item->setVelocityDir({std::cos((z + 90 + d) * kDeg), std::sin((z + 90 + d) * kDeg)});
      item->setAttacker(gameObject());
      item->BeatbackDelay(full ? w->mBeatbackDelay : 0);
      item->BeatbackDis(full ? w->mBeatback : 0);
      // Every projectile carries the full strike damage; it is not divided by bulletNum.
      item->otherDamage(damage);
    }
  }
  // A volley costs one round whatever bulletNum is: five projectiles still take the count from 10
  // to 9.
  const int left = PlayerData::getCurUsedBulletNum(slot) - 1;
  PlayerData::setCurUsedBulletNum(slot, left);
  // The last round also clears the chosen ammunition, which AttackStickActive and shoot treat as
  // nothing loaded.
  if (left <= 0) PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = -1;
  auto* bundle = vorn::DataBundle::getDefaultBundle();
  bundle->setValue("type", 0);
  bundle->setValue("removeBullet", true);
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged, bundle);
  broadcastCameraShake(1.0f);
}

// Handles the end of a strike and of the control or fishing retract animation; other animations
// need no follow-up here.
void PlayerLogic::bodyAnimationCompleted(engine::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  if (name == m_AtkAnimation) {
    attackAnimationEnded();
    return;
  }
  if (name == m_defaultData->m_animaControl || name == m_defaultData->m_finishEndAnima) {
    if (m_isfishing) {
      // The flag is cleared before the controller is told, so a later completion does not report
      // the same catch again.
      m_isfishing = false;
      if (GameControl* c = control()) c->checkFishComplete();
    }
    standByAnimation();
  }
}

// Wears and possibly breaks an arrow weapon, then ends the strike and restores walking or
// stand-by.
void PlayerLogic::attackAnimationEnded() {
  const std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon();
  const auto w = recordOf(weapon);
  if (w && w->m_atkType == vorn::attack_typ_arrow) {
    weapon->useWeapin(w->m_DurabilityOff);
    const int left = weapon->getDurability();
    // The warning stops at 1, and at 0 breakBow shows its own message instead.
    if (left >= 2 && left <= 19) toast("武器耐久即将不足!", "Wapon durability is running low!");
    if (left <= 0) breakBow();
  }
  if (m_atkLogic) m_atkLogic->attackEnd();
  // If a charge is still active after attackEnd, its rotation lock and body animation must be left
  // alone.
  if (charging()) return;
  if (m_moveLogic) m_moveLogic->setRotationLock(false);
  if (m_moveLogic && m_moveLogic->isMoving()) {
    if (m_bodyAnimation && m_bodyAnimation->valid()) m_bodyAnimation->state().setAnimation(0, m_walkAnimation, true);
    // Leaves the attack state of the legs, in which the footstep sound is muted, for the gait used
    // before.
    m_moveLogic->m_lastMoveIsRun ? m_moveLogic->toRun() : m_moveLogic->toWalk();
    applySpeed();
    setLegTimeScale();
    return;
  }
  standByAnimation();
}

// Takes the broken weapon out of use and rescues its loaded ammunition. The slot is found by the
// weapon's m_idx, and the loop ends at the first match.
void PlayerLogic::breakBow() {
  const std::shared_ptr<Weapon> weapon = PlayerData::getCurBattleWeapon();
  const auto w = recordOf(weapon);
  if (!weapon || !w) return;
  for (int slot = 0; slot < 3; ++slot) {
    if (PlayerData::getUsedWeapon(slot) != weapon->m_idx) continue;
    PlayerData::setCurUsedWeaponPosIdx(-1);
    // A weapon marked isCanReset keeps its slot and stays among the player's materials; others are
    // removed for good.
    if (!w->isCanReset) {
      PlayerData::setUsedWeapon(slot, -1, true);
      playerMaterialManager::RemoveMaterial(weapon);
    }
    // Type and count are read before the slot is cleared below, otherwise the rounds would be
    // lost.
    const int ammo = PlayerData::m_curUsedBullet[static_cast<size_t>(slot)];
    const int loaded = PlayerData::getCurUsedBulletNum(slot);
    if (ammo >= 0 && loaded > 0) {
      GameControl* c = control();
      if (c && c->isInHome()) {
        playerMaterialManager::AddMaterial(ammo, loaded);
      } else {
        int notAdded = 0;
        // notAdded receives what did not fit: with 10 rounds and room for 7, it is 3.
        PlayerData::m_bagData.addMaterial(ammo, loaded, nullptr, &notAdded);
        // What the bag cannot hold is kept at home rather than lost.
        if (notAdded > 0) {
          playerMaterialManager::AddMaterial(ammo, notAdded);
          toast("背包已满，多出的弹药已送回仓库", "Bag full: the rest of the ammunition went to the storehouse");
        }
      }
    }
    PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = -1;
    PlayerData::setCurUsedBulletNum(slot, 0);
    toast("你的武器已经损坏!", "Your weapoon is damaged!");
    return;
  }
}

// ---- hits ------------------------------------------------------------------------------------

void PlayerLogic::wearArmour() {
  for (int i = 0; i < 5; ++i) {
    std::shared_ptr<Equip> piece = PlayerData::getCurUsedEquip(i);
    auto record = piece ? piece->getMaterialData<vorn::Common::EquipData>() : nullptr;
    if (!record) continue;
    const int before = piece->getDurability();
    // Both messages judge the durability before this hit. From 10 with a loss of 10, the low
    // warning and the damage message both appear.
    if (before >= 8 && before <= 19) toast("装备耐久即将不足!", "Equipment durability is running low!");
    // Testing before > 0 limits the message to the hit that uses the piece up, so a piece kept at
    // zero does not repeat it.
    if (before > 0 && before - record->m_DurabilityOff <= 0) toast("你的装备已经损坏!", "Your equipment is damaged!");
    piece->useEquip(record->m_DurabilityOff);
    // Sent before a broken piece is removed, while it is still in its slot.
    broadcastItemWorn(piece);
    if (piece->getDurability() <= 0 && !record->isCanReset) {
      piece->m_curAttr.m_isUsed = false;
      PlayerData::setUsedEquip(i, -1);
      playerMaterialManager::RemoveMaterial(piece);
    }
  }
}

// Takes a hit: armour wears first, then the defences are read and the damage is split into four
// parts. Parts 0, 1 and 3 cost health at once; part 2 only starts an effect over time.
void PlayerLogic::Attacked(const AttackAttribute& attr) {
  wearArmour();
  AudioManager::playAudio("au_RoleInjured");
  const std::array<float, 4> damage = attr.calculateDamage(PlayerData::getDefences(), PlayerData::getEleDefence());
  int lost = 0;
  if (damage[0] > 0) {
    showDamage(static_cast<int>(damage[0]), numberPosition(0), "Prefabs/normalDamage", false);
    // Fractions are dropped from each part separately, so 3.7 and 2.6 cost 3 + 2 = 5, matching the
    // numbers on screen.
    lost += static_cast<int>(damage[0]);
  }
  if (damage[1] > 0) {
    showDamage(static_cast<int>(damage[1]), numberPosition(-0.3f), "Prefabs/fireDamage", false);
    // The effect gets a fifth of this part, so 20 passes on 4, and it starts only on a roll above
    // 7.
    if (engine::random::range(0, 9) > 7) addDebuf(5, damage[1] * 0.2f, Debuff_type_huo);
    lost += static_cast<int>(damage[1]);
  }
  if (damage[2] > 0) addDebuf(5, damage[2], Debuff_type_du);
  if (damage[3] > 0) {
    showDamage(static_cast<int>(damage[3]), numberPosition(0.3f), "Prefabs/leidianDamage", false);
    if (engine::random::range(0, 99) <= 14) Dizzy();
    lost += static_cast<int>(damage[3]);
  }
  const bool guided = vorn::Global::m_isInTeach && teachNPC::s_InstanceExists();
  // In the guided fight a hit costs exactly 1 health, although the numbers already shown are the
  // full ones.
  if (guided) lost = 1;
  if (GameView* view = hud(); view && view->m_curReturnPrefab) view->stopReturnHome();
  PlayerData::addCurHp(-lost);
  // The instance is checked again because the health change runs in between.
  if (guided && teachNPC::s_InstanceExists()) teachNPC::s_Instance()->attackedPlaySuccess();
}

// Keeps one effect per type: a repeated one restarts with the new time and damage instead of
// stacking.
void PlayerLogic::addDebuf(float delta, float damage, Debuff_type type) {
  for (DebuffLogic* d : gameObject()->getComponents<DebuffLogic>()) {
    if (d->BuffType() != type) continue;
    d->resetDelta(delta, damage);
    return;
  }
  gameObject()->addComponent<DebuffLogic>()->initData(this, delta, damage, type);
}

void PlayerLogic::Dizzy() {
  if (GameControl* c = control()) c->disableInput(3);
}

void PlayerLogic::Burn(float damage) {
  showDamage(static_cast<int>(damage), numberPosition(-0.2f), "Prefabs/fireDamage", false);
  PlayerData::addCurHp(-static_cast<int>(damage));
}

void PlayerLogic::Piosion(float damage) {
  showDamage(static_cast<int>(damage), numberPosition(-0.3f), "Prefabs/PiosionDamage", false);
  PlayerData::addCurHp(-static_cast<int>(damage));
}

void PlayerLogic::blood(float) {}
void PlayerLogic::xuanyun() {}
void PlayerLogic::IDebuffEnd(Debuff_type) {}

// ---- cut-scene steps -------------------------------------------------------------------------

void PlayerLogic::MoveToDestPos(engine::Vec2 pos, Callback callback, float time) {
  // With a given time the speed follows from the distance, otherwise the time follows from the
  // walking speed of 2.16. For a distance of 4.32, no time gives 2 s, and a time of 4 s gives a
  // speed of 1.08.
  const float s0 = m_defaultData->m_defautMoveSpd * 1.2f;
  const float dist = engine::distance(transform().position(), pos);
  const float speed = time > 0 ? dist / time : s0;
  const float duration = time > 0 ? time : dist / s0;
  if (m_moveLogic) {
    m_moveLogic->m_lastMoveIsRun ? m_moveLogic->toRun() : m_moveLogic->toWalk();
    // Has to precede move below, which multiplies the direction by m_spd.
    m_moveLogic->m_spd = speed;
  }
  const float animScale = (speed / m_defaultData->m_defautMoveSpd) * m_animaScale;
  if (m_legAnimation) m_legAnimation->timeScale = animScale;
  if (!charging() && m_bodyAnimation) m_bodyAnimation->timeScale = animScale;
  const engine::Vec2 d = pos - transform().position();
  // A character already at the target gets a zero direction, which avoids dividing by zero.
  if (m_moveLogic) m_moveLogic->move(engine::length(d) > 0 ? d / engine::length(d) : engine::Vec2{});
  // The walk goes through whatever stands in the way.
  engine::Ref<engine::CircleCollider2D> collider = gameObject()->getComponent<engine::CircleCollider2D>();
  if (collider) collider->setEnabled(false);
  engine::Ref<PlayerLogic> self = this;
  // The walk ends by time, not by a check of the position. Character and collider are tested
  // because they may be gone by then; the callback runs either way, so a waiting scene can go on.
  afterSeconds(*this, duration, [self, collider, callback = std::move(callback)] {
    if (collider) collider->setEnabled(true);
    if (self) self->MoveStivkDisActive();
    if (callback) callback();
  });
}

// Plays a whole attack without a touch: the stick's press now, its release after the charge time.
// Returns the total length, so 1.2 s of charge and a 0.5 s strike give 1.7.
float PlayerLogic::attackWithCinema(float rotate) {
  if (m_atkLogic) m_atkLogic->reset();
  AttackStickActive();
  const float chargeTime = m_atkLogic ? m_atkLogic->MaxReadyTime() : 0;
  engine::Ref<PlayerLogic> self = this;
  afterSeconds(*this, chargeTime, [self] {
    if (self) self->AcctackStickDisActive();
  });
  // Set after AttackStickActive, which may have turned the body to a monster. A negative angle
  // keeps the current facing.
  if (rotate >= 0) transform().setRotation(rotate);
  const float attack = m_bodyAnimation && m_bodyAnimation->valid() ? m_bodyAnimation->data().animationDuration(m_AtkAnimation) : 0;
  return attack + chargeTime;
}

// Drops any charge and stands still; a negative angle skips the turn, which otherwise takes 0.3 s.
void PlayerLogic::standbykWithCinema(float rotate) {
  if (m_atkLogic) m_atkLogic->reset();
  standByAnimation();
  if (m_moveLogic) m_moveLogic->stop();
  if (rotate >= 0) engine::tween::rotate(&transform(), rotate, 0.3f).setTarget(gameObject());
}

void PlayerLogic::playDeath() { AudioManager::playAudio("au_RoleDie"); }

void PlayerLogic::setToControlState() {
  // Played without looping; its completion brings the body back to stand-by through
  // bodyAnimationCompleted, which also closes a running fishing attempt.
  if (m_bodyAnimation && m_bodyAnimation->valid()) m_bodyAnimation->state().setAnimation(0, m_defaultData->m_animaControl, false);
}

// Exposes the component references by name in addition to the inherited fields; m_defaultData is
// absent because start finds or creates it.
void PlayerLogic::reflect(engine::Fields<PlayerLogic>& f) {
  f.inherit<LivingObject>()
      .add("m_moveLogic", &PlayerLogic::m_moveLogic)
      .add("m_atkLogic", &PlayerLogic::m_atkLogic)
      .add("m_legAnimation", &PlayerLogic::m_legAnimation)
      .add("m_bodyAnimation", &PlayerLogic::m_bodyAnimation)
      .add("m_rangeEft", &PlayerLogic::m_rangeEft);
}

ENGINE_COMPONENT(PlayerLogic)
