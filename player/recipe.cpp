/*
 * Pairs each ingredient id of a recipe with the count at the same index, giving an empty list when
 * needCompos() is false.
 */
#include "player/recipe.hpp"

namespace recipe {

std::vector<Ingredient> ingredients(const vorn::Common::MaterialData& product) {
  std::vector<Ingredient> out;
  if (!product.needCompos()) return out;
  out.reserve(product.m_productMaterialId.size());
  for (size_t i = 0; i < product.m_productMaterialId.size(); ++i)
    out.push_back({product.m_productMaterialId[i], product.getProductMaterialNum(static_cast<int>(i))});
  return out;
}

}  // namespace recipe
