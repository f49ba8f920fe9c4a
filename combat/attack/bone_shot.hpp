#pragma once
// A shot an animation event fires from one bone of its shooter's skeleton: made at the bone
// under `parent`, turned the shooter's way plus the bone's own angle, sent along the shooter's
// facing with the shooter as its attacker and `damage` added to its own.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

class AttackShootItem;

// The shot's AttackShootItem; none when the bone is missing, the template cannot be made or it
// holds no AttackShootItem.
AttackShootItem* fireFromBone(engine::SkeletonAnimation& skin, const std::string& bone, const std::string& prefab,
                              engine::GameObject& shooter, engine::GameObject* parent, float damage);
