/*
 * Drives a projectile from launch to removal, in one of two modes chosen by isShowLei. start()
 * reads the direction, attacker and hit record, so whoever creates the object must set them before
 * it runs. A plain shot then flies until its zone reports a target or update() finds it out of
 * range. A bomb instead stops after a moment and runs a chain of delayed calls, in which damage()
 * arms one strike that the next trigger-stay callback delivers to the remembered player.
 */
#include "combat/attack/attack_shoot_item.hpp"

#include <any>

#include "combat/attack/attack_box.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/services/audio_manager.hpp"

// These strings are the keys invoke() is given in start() and boom(), so a name must be changed in
// both places, odd spelling included.
AttackShootItem::AttackShootItem() {
  bindMethod("boom", [this] { boom(); });
  bindMethod("damage", [this] { damage(); });
  bindMethod("playAudio", [this] { playAudio(); });
  bindMethod("destory", [this] { destory(); });
}

// With a base of 10, two calls with 5 leave the base damage at 20 while the getter returns 5.
void AttackShootItem::otherDamage(float v) {
  m_otherDamage = v;
  m_srcAtkAttribute.m_BaseDamage += v;
}

void AttackShootItem::BeatbackDis(float v) {
  mBeatbackDis = v;
  m_srcAtkAttribute.mBeatbackDis = v;
}

void AttackShootItem::BeatbackDelay(float v) {
  mBeatbackDelay = v;
  m_srcAtkAttribute.mBeatbackDelay = v;
}

void AttackShootItem::start() {
  if (!m_rigidbody) m_rigidbody = gameObject()->getComponent<engine::Rigidbody2D>();
  // A template without a body gets one: a shot must fly.
  if (!m_rigidbody) m_rigidbody = gameObject()->addComponent<engine::Rigidbody2D>();
  m_box = gameObject()->getComponentInChildren<attackBox>(true);
  if (isShowLei) {
    if (m_box) m_box->releaseCollisionDamage();
    // Counted from start(), the bomb's chain runs boom at 0.4 s, sound at 1.1 s, damage at 1.55 s
    // and removal at 2.2 s.
    invoke("boom", 0.4f);
  }
  // m_dir is not normalised here, so its length scales the speed.
  m_rigidbody->setVelocity(m_dir * m_Speed);
  gameObject()->broadcastMessage("setBoxDamage", m_srcAtkAttribute);
  if (m_box) {
    m_boxListener = m_box->m_inBoxHandler.addListener([this](engine::GameObject* t) { targetCameIn(t); });
    m_box->setAttacker(m_atacker.get());
  }
  m_srcPos = transform().position();
}

void AttackShootItem::update() {
  BaseScript::update();
  if (isShowLei) {
    timer += engine::Time::deltaTime();
    if (timer > 0.2f) {
      // The landing point is taken once; later frames pin the bomb to that same spot.
      if (!isSa) {
        isSa = true;
        temp = transform().position();
      }
      // Landed: it lies where it fell until it goes off.
      transform().setPosition(temp);
      m_rigidbody->setVelocity({});
    }
  }
  // This is the straight distance from the starting point, and it holds for bombs too: at the
  // default 5 units, a bomb faster than about 25 units a second is removed before it lands.
  if (engine::distance(transform().position(), m_srcPos) >= m_maxDistance) destory();
}

void AttackShootItem::fixedUpdate() {
  if (mTrialEffect.empty()) return;
  // Position, rotation and velocity are taken now, because the shot has moved on by the time the
  // coroutine's wait ends.
  startCoroutine(trailPiece(transform().position(), transform().rotation(), m_rigidbody ? m_rigidbody->velocity() : engine::Vec2{}));
}

engine::Routine AttackShootItem::trailPiece(engine::Vec2 at, float rotation, engine::Vec2 velocity) {
  co_await engine::wait(0.05f);
  engine::GameObject* piece = engine::instantiate(mTrialEffect, gameObject()->parent());
  if (!piece) co_return;
  const float life = engine::random::range(0.2f, 1.2f);
  piece->transform().setPosition(at);
  piece->transform().setRotation(rotation);
  const float s = engine::random::range(0.1f, 1.0f);
  piece->transform().setLocalScale({s, s});
  // The piece drifts at a tenth of the shot's velocity: at 10 units a second and a life of 1 s it
  // moves 1 unit.
  engine::tween::move(&piece->transform(), at + velocity * (0.1f * life), life).setTarget(piece);
  if (auto* skeleton = piece->getComponentInChildren<engine::SkeletonAnimation>()) {
    engine::Ref<engine::SkeletonAnimation> ref = skeleton;
    engine::tween::to([ref] { return ref ? ref->alpha() : 0.0f; },
                      [ref](const float& a) {
                        if (ref) ref->setAlpha(a);
                      },
                      0.0f, life)
        .setTarget(piece);
  }
  engine::destroy(piece, life);
}

void AttackShootItem::targetCameIn(engine::GameObject*) {
  if (!isShowLei) destory();
}

void AttackShootItem::boom() {
  engine::GameObject* first = gameObject()->child(0);
  if (auto* skeleton = first ? first->getComponent<engine::SkeletonAnimation>() : nullptr; skeleton && skeleton->valid())
    skeleton->state().setAnimation(0, "bomb", false);
  invoke("playAudio", 0.7f);
  invoke("damage", 1.15f);
  invoke("destory", 1.8f);
}

void AttackShootItem::damage() { isCanAta = true; }
void AttackShootItem::playAudio() { AudioManager::playAudio("au_BombSound"); }
void AttackShootItem::destory() {
  // Range, target contact and the bomb's timer can each ask for removal, so a repeated request is
  // dropped.
  if (!gameObject()->isDestroyQueued()) engine::destroy(gameObject());
}

void AttackShootItem::onTriggerEnter2D(engine::Collider2D& other) {
  if (isShowLei && other.gameObject()->compareTag("Player")) m_curTar = other.gameObject();
}

void AttackShootItem::onTriggerExit2D(engine::Collider2D& other) {
  if (isShowLei && other.gameObject() == m_curTar.get()) m_curTar.reset();
}

void AttackShootItem::onTriggerStay2D(engine::Collider2D&) {
  if (!isCanAta) return;
  // Cleared before the strike so that one explosion hurts once, however many stay callbacks
  // follow.
  isCanAta = false;
  attackBox::strike(m_curTar.get(), m_srcAtkAttribute, m_atacker.get());
}

void AttackShootItem::reflect(engine::Fields<AttackShootItem>& f) {
  f.inherit<BaseScript>()
      .add("m_rigidbody", &AttackShootItem::m_rigidbody)
      .add("m_srcAtkAttribute", &AttackShootItem::m_srcAtkAttribute)
      .add("m_maxDistance", &AttackShootItem::m_maxDistance)
      .add("m_Speed", &AttackShootItem::m_Speed)
      .add("mTrialEffect", &AttackShootItem::mTrialEffect)
      .add("isShowLei", &AttackShootItem::isShowLei);
}

ENGINE_COMPONENT(AttackShootItem)
