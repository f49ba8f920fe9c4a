/*
 * Creates a projectile at a skeleton bone and fills in its direction, attacker and extra damage
 * before handing it back.
 */
#include "combat/attack/bone_shot.hpp"

#include <cmath>
#include <optional>

#include "combat/attack/attack_shoot_item.hpp"
#include "engine/core/prefab.hpp"

AttackShootItem* fireFromBone(engine::SkeletonAnimation& skin, const std::string& bone, const std::string& prefab,
                              engine::GameObject& shooter, engine::GameObject* parent, float damage) {
  if (!skin.valid()) return nullptr;
  const engine::Bone* b = skin.skeleton().findBone(bone);
  const std::optional<engine::Vec2> at = skin.boneWorldPosition(bone);
  if (!b || !at) return nullptr;
  engine::GameObject* shot = engine::instantiate(prefab, parent);
  if (!shot) return nullptr;
  float z = std::fmod(shooter.transform().rotation(), 360.0f);
  // fmod keeps the sign, so a rotation of -90 becomes 270 here.
  if (z < 0) z += 360;
  constexpr float kDeg = 3.14159265f / 180;
  shot->transform().setPosition(*at);
  shot->transform().setRotation(z + b->rotation);
  auto* item = shot->getComponent<AttackShootItem>();
  if (!item) return nullptr;
  // Rotation 0 faces up: z = 0 gives the direction (0, 1). The bone's angle turns only the
  // picture, not the flight.
  item->setVelocityDir({std::cos((z + 90) * kDeg), std::sin((z + 90) * kDeg)});
  item->setAttacker(&shooter);
  item->otherDamage(damage);
  return item;
}
