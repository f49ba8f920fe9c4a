#pragma once
// The root component of every map. Declared here only as far as the player record uses it (the
// map root's children, such as "arrow"); the world's own code completes it.
#include "engine/core/component.hpp"

class MapScript : public engine::Component {};
