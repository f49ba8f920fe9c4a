#pragma once
// The readers of the static tables, over the table's text. GameLoader finds the resource and
// hands its text here; tools and tests call these directly. Each throws a DataLoadError that
// names `file` when the table breaks its rules; the records read before the fault stay added.
// The text is taken by value: it is parsed in place.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/cinema_data.hpp"
#include "framework/common/control_bench_data.hpp"
#include "framework/common/data_error.hpp"
#include "framework/common/daily_sign_data.hpp"
#include "framework/common/map_des.hpp"
#include "framework/common/material_data.hpp"
#include "framework/common/monster_chat.hpp"
#include "framework/common/ordered_map.hpp"
#include "framework/common/res_location.hpp"
#include "framework/common/shop_item.hpp"

namespace vorn::Common {

using TextTable = OrderedMap<std::string, std::string>;
using MaterialTable = OrderedMap<int, std::shared_ptr<MaterialData>>;
using ShopTable = OrderedMap<int, ShopItem>;
using MapDesTable = OrderedMap<int, MapDes>;
using MonsterChatTable = OrderedMap<std::string, monsterChat>;
using DailySignTable = OrderedMap<int, DailySignData>;
using CinemaTable = OrderedMap<int, std::shared_ptr<CinemaData>>;

// One-time goods are remembered as bit (id mod 32) of the player's record.
inline constexpr int kShopBitCount = 32;

void readTextTable(TextTable& dic, std::string xml, const std::string& file, vorn::res_Location language);
// Appends three maps, one per language 0..2; a missing content attribute gives "".
void readTextTableAllLanguages(std::vector<TextTable>& arrdata, std::string xml, const std::string& file);
void readMaterialTable(MaterialTable& dic, std::string xml, const std::string& file);
void readShopTable(ShopTable& dic, std::string xml, const std::string& file);
// Keys continue from the table's current size, so rows are numbered 0, 1, 2 ... in file order.
void readMapDesTable(MapDesTable& dic, std::string xml, const std::string& file);
void readMonsterChatTable(MonsterChatTable& dic, std::string xml, const std::string& file);
void readDailySignTable(DailySignTable& dic, std::string xml, const std::string& file);
void readCinemaTable(CinemaTable& dic, std::string xml, const std::string& file);
// The workbench asset, a JSON document.
std::shared_ptr<ControlBenchData> readControlBenchData(std::string_view json, const std::string& file);

}  // namespace vorn::Common
