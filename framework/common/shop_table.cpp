/*
 * Reads the goods of the main shop into a map keyed by goods id, refusing repeated ids and
 * one-time goods whose id has no bit of its own in the player's record. With 32 bits, ids 1 and 33
 * would both land on bit 1; goods that can be bought repeatedly may have any id.
 */
#include <string>

#include "framework/common/table_readers.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {

void readShopTable(ShopTable& dic, std::string xml, const std::string& file) {
  XmlTable table(std::move(xml), file);
  table.root("ShopItem").forEachChild("Item", [&](const XmlElement& item) {
    ShopItem good;
    good.id = item.integer("id");
    good.name = item.text("name");
    good.des = item.text("description");
    good.shopType = item.integer("shoptype");
    good.buyType = item.integer("buytype");
    good.price = item.decimal("price");
    good.shopImage = item.text("shopimage");
    good.sku = item.text("sku");
    good.isOnly = item.integer("isOnly");
    good.commIds = item.intList("commIndex");
    // For other goods the reward lists stay empty, even if the attributes are present.
    if (good.shopType == shopType_gift) {
      good.rewardIds = item.intList("rewardIds");
      good.rewardNums = item.intList("rewardNums");
    }
    // Another id would silently share the bit of a good already sold.
    if (good.isOnly != 0 && (good.id < 0 || good.id >= kShopBitCount))
      item.fail("id", "a one-time good needs an id from 0 to " + std::to_string(kShopBitCount - 1));
    // Kept apart because good is moved into the map before the message may need the id.
    int id = good.id;
    if (!dic.tryAdd(id, std::move(good))) item.fail("id", "the goods id " + std::to_string(id) + " occurs twice");
  });
}

}  // namespace vorn::Common
