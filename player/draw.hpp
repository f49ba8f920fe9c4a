#pragma once
#include "player/composite_material.hpp"

// A blueprint.
class Draw : public CompositeMaterial {};
