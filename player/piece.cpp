/*
 * Tells weapons and armour from other items by the class of the record, not its material type; the
 * data id form looks the record up first.
 */
#include "player/piece.hpp"

#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"

namespace piece {

bool isPieceRecord(const vorn::Common::MaterialData& rec) {
  return dynamic_cast<const vorn::Common::WeaponData*>(&rec) || dynamic_cast<const vorn::Common::EquipData*>(&rec);
}

bool isPieceData(int dataId) {
  const auto* rec = vorn::Common::GameData::m_materialData.find(dataId);
  return rec && isPieceRecord(**rec);
}

}  // namespace piece
