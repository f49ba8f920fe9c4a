#pragma once
// What the UI steps share: the object a step names by its path (it must exist and be active) and
// where a finger lands on it.
#include <string>

#include "engine/core/math.hpp"
#include "engine/script/script.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The active object at the path; null, and a failure, when there is none or it is inactive.
GameObject* activeObject(script::Context& ctx, const std::string& path);
// The centre of the object's rectangle in input coordinates (y down); false, and a failure,
// when it has no rectangle or lies off the screen.
bool centreOf(script::Context& ctx, GameObject* go, Vec2& out);

}  // namespace engine::ui
