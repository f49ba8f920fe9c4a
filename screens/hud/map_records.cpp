/*
 * Matches map records with the short names of maps and looks up records and their texts. Both
 * sides of a comparison are cut to the short name first. The functions keep no state of their own
 * and read the game tables and the player's unlocked maps.
 */
#include "screens/hud/map_records.hpp"

#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "world/control/map_names.hpp"

using vorn::Common::GameData;

namespace map_records {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

std::string shortName(std::string_view recordName) {
  if (recordName.ends_with(kCloneSuffix)) recordName.remove_suffix(kCloneSuffix.size());
  return std::string(recordName);
}

bool isUnlocked(std::string_view shortMapName) {
  if (shortMapName.empty()) return false;
  for (const std::string& path : PlayerData::m_curUnlockMap)
    if (map_names::mapName(path) == shortMapName) return true;
  return false;
}

std::vector<int> keysOf(std::string_view shortMapName) {
  std::vector<int> keys;
  const int count = static_cast<int>(GameData::m_mapDesData.size());
  // Keys are probed from 0 up to the table's size, so they must run without gaps.
  for (int key = 0; key < count; ++key) {
    const auto* des = GameData::m_mapDesData.find(key);
    if (des && shortName(des->name) == shortMapName) keys.push_back(key);
  }
  return keys;
}

const vorn::Common::MapDes* record(int key) { return GameData::m_mapDesData.find(key); }

std::string text(std::string_view key) { return GameData::getMsgBykeyStr(key); }

}  // namespace map_records
