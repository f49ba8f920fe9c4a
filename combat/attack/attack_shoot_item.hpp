#pragma once
// A shot or a thrown bomb made by an animation event: it flies straight at m_Speed along m_dir,
// may leave a trail, carries its own attack zone and hit record, and goes at its range or (a
// shot) when a target comes into its zone. A bomb lands after 0.2 s, blows up later and hurts
// the player only if the player is still in its blast when it goes off.
#include "combat/living/attack_attribute.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "framework/scripts/base_script.hpp"

class attackBox;

class AttackShootItem : public BaseScript, public engine::PhysicsListener {
 public:
  AttackShootItem();

  engine::Ref<engine::Rigidbody2D> m_rigidbody;
  AttackAttribute m_srcAtkAttribute;
  float m_maxDistance = 5;
  float m_Speed = 0;
  engine::Vec2 m_dir{};
  engine::Vec2 m_srcPos{};
  std::string mTrialEffect;  // trail piece template; "" for none
  bool isShowLei = false;    // a bomb
  engine::Ref<engine::GameObject> m_curTar;
  bool isCanAta = false;
  float timer = 0;
  engine::Vec2 temp{};
  bool isSa = false;

  void setAttacker(engine::GameObject* attacker) { m_atacker = attacker; }
  engine::GameObject* getAttacker() const { return m_atacker.get(); }
  void setVelocityDir(engine::Vec2 dir) { m_dir = dir; }

  float otherDamage() const { return m_otherDamage; }
  // Stores v and adds it to the base damage (each set adds again).
  void otherDamage(float v);
  float BeatbackDis() const { return mBeatbackDis; }
  void BeatbackDis(float v);
  float BeatbackDelay() const { return mBeatbackDelay; }
  void BeatbackDelay(float v);

  void boom();
  void damage();
  void playAudio();
  void destory();

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerStay2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  static void reflect(engine::Fields<AttackShootItem>& f);

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void targetCameIn(engine::GameObject* target);
  engine::Routine trailPiece(engine::Vec2 at, float rotation, engine::Vec2 velocity);

  float m_otherDamage = 0;
  float mBeatbackDis = 0;
  float mBeatbackDelay = 0;
  engine::Ref<engine::GameObject> m_atacker;
  engine::Ref<attackBox> m_box;
  int m_boxListener = 0;
};
