/*
 * Turns each "Item" of the map file into a MapDes, splitting its comma and slash lists on the way.
 * Records are keyed by position, so the order of the items in the file decides their keys.
 */
#include <string>

#include "framework/common/table_readers.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {
namespace {

// Lists of this table are empty when their first piece is empty.
bool startsEmpty(std::string_view list, char separator) { return list.empty() || list.front() == separator; }

std::vector<int> intListOf(const XmlElement& item, const char* attribute) {
  std::vector<int> out;
  const std::string_view list = item.text(attribute);
  // A list such as ",5" counts as empty as a whole, so its 5 is not read either.
  if (!startsEmpty(list, ',')) item.toIntList(attribute, list, out);
  return out;
}

std::vector<std::string> textListOf(const XmlElement& item, const char* attribute) {
  const std::string_view list = item.text(attribute);
  if (startsEmpty(list, ',')) return {};
  return textPieces(list, ',');
}

// "101,102/103": one integer list per group.
std::vector<std::vector<int>> groupsOf(const XmlElement& item, const char* attribute) {
  std::vector<std::vector<int>> out;
  const std::string_view groups = item.text(attribute);
  if (startsEmpty(groups, '/')) return out;
  out.reserve(pieceCount(groups, '/'));
  forEachPiece(groups, '/', [&](std::string_view group) { item.toIntList(attribute, group, out.emplace_back()); });
  return out;
}

}  // namespace

void readMapDesTable(MapDesTable& dic, std::string xml, const std::string& file) {
  XmlTable table(std::move(xml), file);
  table.root("Msg").forEachChild("Item", [&](const XmlElement& item) {
    MapDes des;
    des.name = item.text("id");
    des.mapName = item.text("mapName");
    des.monsterAtk = intListOf(item, "monsterAtk");
    des.monsterDef = intListOf(item, "monsterDef");
    des.monsterName = textListOf(item, "monsterName");
    des.monsterIcon = des.monsterName;
    des.foodId = intListOf(item, "foodid");
    int k = 0;
    // k numbers the groups from 0, so "101,102/103" gives 0 -> {101, 102} and 1 -> {103}.
    for (auto& group : groupsOf(item, "monsterfoodId")) des.MonsterfoodId.tryAdd(k++, std::move(group));
    des.m_shopName = textListOf(item, "shopName");
    des.m_shopIdex = groupsOf(item, "shopIndex");
    // The size before adding is the next free key: 0 for the first item of an empty table, 3 when
    // three maps are already there. Two items with the same "id" are both kept.
    dic.tryAdd(static_cast<int>(dic.size()), std::move(des));
  });
}

}  // namespace vorn::Common
