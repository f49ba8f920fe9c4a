#pragma once
// What the map screens (the world map's description panel and the minimap's) show of one map
// record: its title, up to nine items found there and its monsters with their numbers and
// drops. Pressing an item or a drop opens the compact item card. A monster whose picture does
// not load takes no slot: on the world map its own slot stays hidden (slot i is monster i), on
// the minimap the next monster moves up.
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace vorn::Common {
class MapDes;
}

namespace map_description {

struct Panel {
  engine::ui::Text* title = nullptr;
  engine::GameObject* items = nullptr;       // slots with "icon" and "name"
  engine::GameObject* monsters = nullptr;    // slots with "icon", "name", "hp" ("atk", "hp") and "food"
  engine::GameObject* noItems = nullptr;     // shown when the map has no items
  engine::GameObject* noMonsters = nullptr;  // shown when no monster is shown
};

enum class MonsterSlots { byIndex, packed };

inline constexpr int kMostItems = 9;

void fill(const Panel& panel, const vorn::Common::MapDes& record, MonsterSlots slots);
// The picture path of a monster of the records ("ui/common/map_pic/" + its name).
std::string monsterPicture(const std::string& iconName);

}  // namespace map_description
