#include "player/piece.hpp"

#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/equip.hpp"
#include "player/weapon.hpp"

namespace piece {

ItemAttr* attr(MaterialBase& mb) {
  if (auto* w = dynamic_cast<Weapon*>(&mb)) return &w->m_curAttr;
  if (auto* e = dynamic_cast<Equip*>(&mb)) return &e->m_curAttr;
  return nullptr;
}

const ItemAttr* attr(const MaterialBase& mb) { return attr(const_cast<MaterialBase&>(mb)); }

bool isPieceRecord(const vorn::Common::MaterialData& rec) {
  return dynamic_cast<const vorn::Common::WeaponData*>(&rec) || dynamic_cast<const vorn::Common::EquipData*>(&rec);
}

bool isPieceData(int dataId) {
  const auto* rec = vorn::Common::GameData::m_materialData.find(dataId);
  return rec && isPieceRecord(**rec);
}

}  // namespace piece
