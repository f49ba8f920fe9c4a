#pragma once
// Plays an animation once on a scene object's skeleton, if it has one. Kept apart from the
// code that also names the framework's callback lists: the skeleton's event record and the
// engine's listener list share the name engine::Event.
#include <string>

#include "engine/core/game_object.hpp"

namespace node_animation {

// False when the object has no ready skeleton.
bool playOnce(engine::GameObject* node, const std::string& animation);

}  // namespace node_animation
