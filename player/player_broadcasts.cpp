/*
 * Packs each kind of change into the default bundle and sends it through BroadcastCenter. Three of
 * the four functions share the PlayerDataChanged event, where "type" tells them apart and "isFood"
 * or "bench" is added only by the function that needs it; taskChanged uses an event of its own.
 */
#include "player/player_broadcasts.hpp"

#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"

using vorn::BroadcastCenter;
using vorn::DataBundle;
using vorn::Common::GameData;

namespace player_broadcasts {

void playerDataChanged(int type) {
  BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged, DataBundle::getDefaultBundle()->setValue("type", type));
}

void itemsChanged(bool isFood) {
  BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged,
                             DataBundle::getDefaultBundle()->setValue("type", kItemsChanged)->setValue("isFood", isFood));
}

void benchBuilt(int bench) {
  BroadcastCenter::BoradCast(GameData::BROADCAST_PlayerDataChanged,
                             DataBundle::getDefaultBundle()->setValue("type", kBenchBuilt)->setValue("bench", bench));
}

void taskChanged(int cmptidx) {
  BroadcastCenter::BoradCast(GameData::BROADCAST_taskChanged, DataBundle::getDefaultBundle()->setValue("cmptidx", cmptidx));
}

}  // namespace player_broadcasts
