#pragma once
#include "player/composite_material.hpp"

// Ammunition.
class Danyao : public CompositeMaterial {};
