/*
 * Turns a data id into a maker for the fitting class of instance. InstanceKind::of finds the
 * record, tries the decider its material type suggests, then the whole table, and falls back to a
 * plain MaterialBase. The decider that matches stores the maker, the data id and the full
 * durability, so later make() calls need no look-up.
 */
#include "player/instance_kind.hpp"

#include <memory>
#include <type_traits>

#include "framework/common/ammo_data.hpp"
#include "framework/common/draw_data.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/food_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/herb_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/danyao.hpp"
#include "player/draw.hpp"
#include "player/equip.hpp"
#include "player/food.hpp"
#include "player/medicine.hpp"
#include "player/weapon.hpp"

using namespace vorn::Common;

namespace {

template <class T>
MaterialRef makeInstance(int dataId, int durability) {
  auto item = std::make_shared<T>();
  item->m_matIdx = dataId;
  // Compiled only for classes with an m_curAttr member; the others ignore the durability.
  if constexpr (requires { item->m_curAttr; }) item->m_curAttr.m_curDurability = durability;
  return item;
}

// The kind for a record of one record class, or none when the record is of another.
using Decider = std::optional<InstanceKind> (*)(const MaterialData& rec, int dataId);

template <class Record, class Instance>
std::optional<InstanceKind> decide(const MaterialData& rec, int dataId) {
  auto* typed = dynamic_cast<const Record*>(&rec);
  if (!typed) return std::nullopt;
  int durability = 0;
  // Only record classes derived from RepairAttrs are asked for Durability(); the others keep 0.
  if constexpr (std::is_base_of_v<RepairAttrs, Record>) durability = typed->Durability();
  return InstanceKind(&makeInstance<Instance>, dataId, durability);
}

// The order matters: expectedDecider takes armour from index 0 and counts the other types from
// index 1.
constexpr Decider kDeciders[] = {decide<EquipData, Equip>, decide<WeaponData, Weapon>, decide<HerbData, Medicine>,
                                 decide<FoodData, Food>,   decide<AmmoData, Danyao>,  decide<DrawData, Draw>};

Decider expectedDecider(vorn::material_type kind) {
  if (kind >= vorn::material_type_equip_cap && kind <= vorn::material_type_equip_shoes) return kDeciders[0];
  // For example, wuqi itself gives 0 + 1, the weapon entry.
  if (kind >= vorn::material_type_wuqi && kind <= vorn::material_type_tuzhi)
    return kDeciders[kind - vorn::material_type_wuqi + 1];
  return nullptr;
}

}  // namespace

std::optional<InstanceKind> InstanceKind::of(int dataId) {
  const std::shared_ptr<MaterialData>* found = GameData::m_materialData.find(dataId);
  if (!found) return std::nullopt;
  const MaterialData& rec = **found;
  const InstanceKind plain(&makeInstance<MaterialBase>, dataId, 0);
  if (rec.m_type == vorn::material_type_base) return plain;
  if (Decider first = expectedDecider(rec.m_type))
    if (auto kind = first(rec, dataId)) return kind;
  // Catches a record whose class is not the one its type suggests.
  for (Decider decider : kDeciders)
    if (auto kind = decider(rec, dataId)) return kind;
  return plain;
}
