#pragma once
// The announcements of the player record, bag and storehouse on the event bus.

namespace player_broadcasts {

// "PlayerDataChanged" types.
inline constexpr int kSlotChanged = 0;
inline constexpr int kBenchBuilt = 2;
inline constexpr int kPowerChanged = 3;
inline constexpr int kHpChanged = 4;
inline constexpr int kItemsChanged = 5;

// "PlayerDataChanged" with "type" alone.
void playerDataChanged(int type);
// "PlayerDataChanged" type 5: items added or removed; isFood asks the HUD to redraw quick use.
void itemsChanged(bool isFood);
// "PlayerDataChanged" type 2 with the bench.
void benchBuilt(int bench);
// "TaskChanged": the id of a task just completed, or -1 when only progress or goods changed.
void taskChanged(int cmptidx);

}  // namespace player_broadcasts
