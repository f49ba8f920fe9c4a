/*
 * Answers the shop view's questions about goods from the shop table and the player's data,
 * changing neither.
 */
#include "screens/inventory/shop/shop_goods.hpp"

#include "framework/common/culture.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"

namespace shop_goods {

using vorn::Common::GameData;
using vorn::Common::ShopItem;

namespace {
constexpr int kSoldForGold = 1;
}

// The pointers lead into the shop table itself, so they must not be kept across a clear or reload
// of it.
std::vector<const ShopItem*> forSale(int shopType) {
  std::vector<const ShopItem*> goods;
  for (const auto& [id, good] : GameData::m_shopItemData)
    if (good.shopType == shopType && good.buyType == kSoldForGold) goods.push_back(&good);
  return goods;
}

bool owned(const ShopItem& good) {
  // The mask keeps the shift within 0 to 31: a good with id 35 tests bit 3, value 8.
  if (good.isOnly != 0) return (PlayerData::ShopIndex & (1 << (good.id & 31))) != 0;
  for (int item : good.commIds)
    if (playerMaterialManager::getMaterialNumByMaterialDataIdx(item) > 0) return true;
  return false;
}

std::string rowName(const std::string& name) {
  const size_t open = name.find('(');
  if (open == std::string::npos) return name;
  // "Ammo (30)(60)" opens at 5 and again at 9, so inside is "30)" and the second bracket is
  // dropped.
  const size_t next = name.find('(', open + 1);
  const std::string inside = name.substr(open + 1, next == std::string::npos ? std::string::npos : next - open - 1);
  return name.substr(0, open) + "<color=#C29342>(" + inside + "</color>";
}

std::string priceText(float price) { return vorn::Common::culture::formatFloat(price); }

}  // namespace shop_goods
