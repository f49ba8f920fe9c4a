#pragma once
// The map descriptions as the map screens and the item card read them. A record names a map by
// its object's name, the short name followed by "(Clone)" ("Jungle_03(Clone)"); the unlocked
// maps are resource paths ("Prefabs/map/Jungle_03"). Both are compared by the whole short name,
// so unlocking "CaveOut" never opens "CaveOutSide".
#include <string>
#include <string_view>
#include <vector>

namespace vorn::Common {
class MapDes;
}

namespace map_records {

// "Jungle_03" for "Jungle_03(Clone)"; a name without the suffix is its own short name.
std::string shortName(std::string_view recordName);
// Some unlocked path names this map.
bool isUnlocked(std::string_view shortMapName);
// The keys 0 to Count - 1 of the records of this map, in key order.
std::vector<int> keysOf(std::string_view shortMapName);
// The record of a key; null when there is none.
const vorn::Common::MapDes* record(int key);
// A record's text by its key: "" for an empty key, the key itself when the table lacks it.
std::string text(std::string_view key);

}  // namespace map_records
