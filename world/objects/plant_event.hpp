#pragma once
// Foliage the player can stand in: while the player is inside its trigger zone the plant turns
// see-through (a skeleton fades towards alpha 0.5, a sprite to 0.6), and back when nobody is.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/sprite_renderer.hpp"

class plantEvent : public engine::Component, public engine::PhysicsListener {
 public:
  engine::Ref<engine::SkeletonAnimation> m_skele;
  engine::Ref<engine::SpriteRenderer> m_sprite;
  bool isStay = false;

  void onTriggerStay2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 protected:
  void start() override;
  void update() override;

 private:
  void fadeSprite(float alpha);

  float spriteTarget_ = 1;
  engine::Tween spriteFade_;
};
