/*
 * Answers questions about an item by looking its record up by data id on each call, so the
 * instance keeps no copy that could go stale. An unknown id gives null, material_type_none, false
 * or a price of 0. Typed access through getMaterialData goes through the stricter readableRecord,
 * while the type, class and price queries use record directly.
 */
#include "player/material_base.hpp"

#include <stdexcept>

#include "framework/common/ammo_data.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/food_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/herb_data.hpp"
#include "framework/common/weapon_data.hpp"

using namespace vorn::Common;

std::shared_ptr<MaterialData> MaterialBase::record() const {
  const std::shared_ptr<MaterialData>* found = GameData::m_materialData.find(m_matIdx);
  return found ? *found : nullptr;
}

std::shared_ptr<MaterialData> MaterialBase::readableRecord() const {
  auto rec = record();
  if (!rec) return nullptr;
  // Three types are readable whatever their record class; a record of another type must be of one
  // of the five classes tested.
  const bool readable = rec->m_type == vorn::material_type_base || rec->m_type == vorn::material_type_tuzhi ||
                        rec->m_type == vorn::material_type_teshu || dynamic_cast<WeaponData*>(rec.get()) ||
                        dynamic_cast<EquipData*>(rec.get()) || dynamic_cast<FoodData*>(rec.get()) ||
                        dynamic_cast<HerbData*>(rec.get()) || dynamic_cast<AmmoData*>(rec.get());
  return readable ? rec : nullptr;
}

vorn::material_type MaterialBase::getType() const {
  auto rec = record();
  return rec ? rec->m_type : vorn::material_type_none;
}

// A dynamic_cast of null gives null, so an unknown id is simply not armour.
bool MaterialBase::isEquip() const { return dynamic_cast<EquipData*>(record().get()) != nullptr; }

bool MaterialBase::isConsumables() const {
  auto rec = record();
  return dynamic_cast<FoodData*>(rec.get()) || dynamic_cast<HerbData*>(rec.get());
}

int MaterialBase::getSellPrice() const {
  auto rec = record();
  return rec ? rec->SellPrice() : 0;
}

int MaterialBase::CompareTo(const MaterialBase* obj) const {
  if (!obj) throw std::invalid_argument("not implemented");
  return 0;
}
