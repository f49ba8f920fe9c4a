#pragma once
// Weapons and armour pieces: each is an instance of its own with count 1 and its own wear.
#include "framework/common/material_data.hpp"
#include "player/item_attr.hpp"
#include "player/material_base.hpp"

namespace piece {

// The wear of a weapon or armour instance; null for any other item.
inline ItemAttr* attr(MaterialBase& mb) { return mb.wear(); }
inline const ItemAttr* attr(const MaterialBase& mb) { return const_cast<MaterialBase&>(mb).wear(); }
inline bool isPiece(const MaterialBase& mb) { return attr(mb) != nullptr; }
// The record is a weapon's or an armour piece's.
bool isPieceRecord(const vorn::Common::MaterialData& rec);
// The same for a data id; false when the id is not in the item table.
bool isPieceData(int dataId);

}  // namespace piece
