#pragma once
// The ingredients of an item's recipe as the storehouse uses them. The item table writes a
// negative first id for an item without a recipe; that item has no ingredients.
#include <vector>

#include "framework/common/material_data.hpp"

namespace recipe {

struct Ingredient {
  int dataId;
  int count;
};

std::vector<Ingredient> ingredients(const vorn::Common::MaterialData& product);

}  // namespace recipe
