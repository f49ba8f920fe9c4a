#pragma once
// What the map screens show of one map.
#include <string>
#include <vector>

#include "framework/common/ordered_map.hpp"

namespace vorn::Common {

class MapDes {
 public:
  std::string name;
  std::vector<std::string> monsterName;  // text keys, also image names
  int refreshTime = 0;
  std::vector<int> monsterId;
  std::vector<int> monsterAtk;
  std::vector<int> monsterDef;
  std::vector<int> foodId;
  OrderedMap<int, std::vector<int>> MonsterfoodId;  // monster position -> item ids it yields
  std::vector<std::string> monsterIcon;             // images under "ui/common/map_pic/"
  std::string mapName;                              // text key of the display name
  std::vector<std::string> m_shopName;              // text keys of the traders
  std::vector<std::vector<int>> m_shopIdex;         // per trader, the item ids it sells
};

}  // namespace vorn::Common
