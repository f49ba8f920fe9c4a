#pragma once
// An attack zone: a collider (trigger or solid) on a creature's body, weapon or projectile that
// keeps the tagged objects inside it and hits them with its owner's hit record, when an
// animation event names the zone or, while contact damage is on, when they touch it. Owners
// talk to it by named messages sent to their object and everything below it:
//   "setAttacker" (GameObject*), "setBoxDamage" (AttackAttribute), "excuteDamageBox" (a zone
//   name), "setDamageByCollisionInCollider", "setDamageByCollisionInTrigger",
//   "releaseCollisionDamage".
#include <string>
#include <vector>

#include "combat/attack/atk_box_handler.hpp"
#include "combat/living/attack_attribute.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_listener.hpp"

class attackBox : public engine::Component, public engine::PhysicsListener {
 public:
  attackBox();

  std::vector<std::string> m_targetTag;  // tags this zone can hit
  AttackAttribute m_atkAttr;
  std::vector<engine::Ref<engine::GameObject>> m_target;  // once per entering collider
  bool m_excuteDamageByCollision = false;
  atkBoxHandler m_inBoxHandler;
  atkBoxHandler m_outBoxHandler;
  std::vector<engine::Ref<engine::GameObject>> m_havaAttack;  // hit by solid contact this window
  engine::Ref<engine::GameObject> m_atacker;
  engine::Ref<engine::Collider2D> m_collider;
  bool isRole = false;  // the player's weapon: its hits wear the weapon

  bool isTargetInCollision(engine::GameObject* obj) const;

  // Hits obj with attr through its hit interface and announces the hit on the bus
  // ("BROADCAST_AttackEvent" with "attacker" and "hurter"); false when obj has no interface.
  static bool strike(engine::GameObject* obj, const AttackAttribute& attr, engine::GameObject* attacker);

  void setAttacker(engine::GameObject* attacker);
  void setBoxDamage(const AttackAttribute& attr);
  void excuteDamageBox(const std::string& name);
  void setDamageByCollisionInCollider();
  void setDamageByCollisionInTrigger();
  void releaseCollisionDamage();

  void onOwnTriggerEnter2D(engine::Collider2D& self, engine::Collider2D& other) override;
  void onOwnTriggerExit2D(engine::Collider2D& self, engine::Collider2D& other) override;
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void onCollisionExit2D(const engine::Collision2D& collision) override;

  static void reflect(engine::Fields<attackBox>& f);

 protected:
  void start() override;

 private:
  bool ownCollider(const engine::Collider2D* c) const;
  bool isTargetTag(const engine::GameObject& obj) const;
  bool isSolid() const;
  bool hit(engine::GameObject* obj) { return strike(obj, m_atkAttr, m_atacker.get()); }
  void wearWeapon() const;
  // Contact hit on every live target, for the zones of the given kind.
  void contactHit(bool solidZones);
  void leave(engine::GameObject* obj);
  // Steps 1 and 2 of a coming in; false when the tag does not match.
  bool admit(engine::GameObject* obj);
  // The projectile this zone belongs to, if any.
  engine::GameObject* shooterOfShot() const;
  bool m_ofShot = false;
};
