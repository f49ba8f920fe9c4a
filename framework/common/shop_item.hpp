#pragma once
// One good of the main shop.
#include <string>
#include <vector>

enum ShopType {
  shopType_None = -1,
  shopType_Other = 0,
  shopType_hotSell = 1,
  shopType_weapon = 2,
  shopType_equip = 3,
  shopType_money = 4,
  shopType_gift = 5,
  shopType_max = 6,
};

namespace vorn::Common {

class ShopItem {
 public:
  int id = 0;
  std::string name;
  std::string des;
  int shopType = shopType_None;  // a ShopType
  int buyType = 0;               // 1 paid in gold; 2 not paid in gold, granted whole
  float price = 0;               // gold, or hundredths of the currency unit
  std::string shopImage;
  std::string sku;
  int isOnly = 0;  // non-zero: once per player
  std::vector<int> commIds;
  std::vector<int> rewardIds;   // gifts only
  std::vector<int> rewardNums;  // gifts only, by position
};

}  // namespace vorn::Common
