#pragma once
// What the main shop reads of its table: the goods a tab lists (sold for gold, in the table's
// order), whether the player already owns a good, and how a row writes a good's name.
#include <string>
#include <vector>

#include "framework/common/shop_item.hpp"

namespace shop_goods {

// The goods of one shop type that are sold for gold, in the table's order.
std::vector<const vorn::Common::ShopItem*> forSale(int shopType);

// A one-time good is owned once its bit of the player's ShopIndex is set; any other good once
// the storehouse holds one of the items it names in commIds.
bool owned(const vorn::Common::ShopItem& good);

// A row's name: the part before the first "(" plain, then "(" and what follows up to the next
// "(" in the shop's gold colour; a name without "(" as it is.
std::string rowName(const std::string& name);

// A price as the shop shows it: the number without a needless fraction ("100", "12.5").
std::string priceText(float price);

}  // namespace shop_goods
