#pragma once
// Heard when a target comes into an attack zone or leaves it.
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"

using atkBoxHandler = engine::Event<engine::GameObject*>;
