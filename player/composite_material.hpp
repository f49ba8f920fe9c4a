#pragma once
// The common base of every item kind that is more than a plain material.
#include "player/material_base.hpp"

class CompositeMaterial : public MaterialBase {};
