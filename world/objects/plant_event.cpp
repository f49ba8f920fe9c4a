/*
 * Fades a plant while the player overlaps its trigger and back after an exit, in two independent
 * ways: a sprite gets a timed tween for each change of target, while a skeleton's alpha is moved a
 * little per frame by update, following isStay. An object may have either, both or neither.
 */
#include "world/objects/plant_event.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tweens.hpp"

ENGINE_COMPONENT(plantEvent)

namespace {

constexpr float kSpriteInside = 0.6f, kSpriteOutside = 1.0f, kSpriteFade = 0.5f;
constexpr float kSkeletonInside = 0.5f, kSkeletonOutside = 0.9f;

}  // namespace

void plantEvent::start() {
  m_skele = gameObject()->getComponent<engine::SkeletonAnimation>();
  m_sprite = gameObject()->getComponent<engine::SpriteRenderer>();
}

void plantEvent::onTriggerStay2D(engine::Collider2D& other) {
  if (!other.gameObject()->compareTag("Player")) return;
  if (m_skele) isStay = true;
  fadeSprite(kSpriteInside);
}

void plantEvent::onTriggerExit2D(engine::Collider2D&) {
  // Whoever leaves (a monster walking out too), the plant turns solid again.
  if (m_skele) isStay = false;
  // A player still inside fades it again on the next stay step.
  fadeSprite(kSpriteOutside);
}

void plantEvent::fadeSprite(float alpha) {
  engine::SpriteRenderer* sprite = m_sprite.get();
  // Heard every physics step while someone stands inside: one fade per change is enough.
  if (!sprite || spriteTarget_ == alpha) return;
  spriteTarget_ = alpha;
  // Two fades running together would both write the colour.
  spriteFade_.kill();
  engine::Ref<engine::SpriteRenderer> ref = sprite;
  engine::Color end = sprite->color;
  end.a = alpha;
  spriteFade_ = engine::tween::to([ref] { return ref ? ref->color : engine::Color::white(); },
                                  [ref](const engine::Color& c) { if (ref) ref->color = c; }, end, kSpriteFade)
                    .setTarget(sprite);
}

void plantEvent::update() {
  engine::SkeletonAnimation* skele = m_skele.get();
  if (!skele) return;
  const float a = skele->alpha();
  const float dt = engine::Time::deltaTime();
  if (isStay) {
    // Alpha changes by 1 per second and may pass the limit by part of a frame's step: 0.51 with a
    // dt of 0.02 becomes 0.49 and rests there.
    if (a >= kSkeletonInside) skele->setAlpha(a - dt);
  } else if (a < kSkeletonOutside) {
    skele->setAlpha(a + dt);
  }
}
