// The main shop's goods ("xmlData/ShopItem_en").
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

FUZZ_TARGET(shop_table) {
  vorn::Common::ShopTable goods;
  (void)fuzz::readTable(input, goods, vorn::Common::readShopTable);
}
