/*
 * Gives creatures empty default reactions to hits and debuffs, and puts floating damage numbers on
 * screen. showDamage() either makes a number at once or hands it to a coroutine that calls it
 * again later; both paths share the time of the last number made.
 */
#include "combat/living/living_object.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world/world_text.hpp"

void LivingObject::Attacked(const AttackAttribute&) {}
void LivingObject::blood(float) {}
void LivingObject::Burn(float) {}
void LivingObject::Dizzy() {}
void LivingObject::IDebuffEnd(Debuff_type) {}
void LivingObject::Piosion(float) {}
void LivingObject::xuanyun() {}

void LivingObject::showDamage(int d, engine::Vec3 p, const std::string& prefab, bool isTx) {
  if (d <= 0) return;
  const float now = static_cast<float>(engine::Time::time());
  // With a spacing of 0.15 s, numbers asked for at 1.0 and 1.1 s appear at 1.0 and about 1.3 s.
  if (!isTx && now - mLastShowDamageTime < mShowDamageDelta) {
    startCoroutine(showDamageLater(d, p, prefab));
    return;
  }
  makeNumber(d, p, prefab);
}

// The template path is taken by value because the coroutine outlives the caller's string.
engine::Routine LivingObject::showDamageLater(int d, engine::Vec3 p, std::string prefab) {
  co_await engine::wait(0.2f);
  // Going back through showDamage() checks the spacing again, so a number may wait several rounds
  // in a flurry.
  showDamage(d, p, prefab, false);
}

void LivingObject::makeNumber(int d, engine::Vec3 p, const std::string& prefab) {
  engine::GameObject* number = engine::instantiate(prefab);
  if (!number) return;  // a missing template shows nothing; the hit still counts
  number->transform().setPosition({p.x, p.y});
  number->transform().setLocalZ(p.z);
  if (engine::GameObject* textObject = number->findDeep("damageText")) {
    if (auto* text = textObject->getComponent<engine::WorldText>()) {
      text->setText("-" + std::to_string(d));
      text->sortingLayer = "top";
    }
  }
  // Set for element and debuff numbers as well, so these also hold back the next plain one.
  mLastShowDamageTime = static_cast<float>(engine::Time::time());
  // The tween callbacks hold a checked reference, since the number may be destroyed before its
  // one-second rise ends.
  engine::Ref<engine::GameObject> handle = number;
  engine::tween::to([handle] { return handle ? handle->transform().position().y : 0.0f; },
                     [handle](const float& y) {
                       if (handle) handle->transform().setPosition({handle->transform().position().x, y});
                     },
                     p.y + 0.5f, 1.0f)
      .setTarget(number)
      .onComplete([handle] {
        if (handle) engine::destroy(handle.get());
      });
}

void LivingObject::reflect(engine::Fields<LivingObject>& f) {
  f.inherit<BaseScript>().add("mShowDamageDelta", &LivingObject::mShowDamageDelta);
}
