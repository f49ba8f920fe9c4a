/*
 * Gives access to the timed order of the cooking or mechanics bench by binding references to that
 * bench's five PlayerData fields, so a change made through the object lands in the player record
 * at once and copies of it share one state. place() fills an idle order or lengthens a running
 * one, collect() takes finished units off, and reset() marks it idle.
 */
#include "screens/inventory/compose/production_order.hpp"
#include "screens/inventory/compose/compose_nodes.hpp"

#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/player_data.hpp"

using vorn::Common::GameData;
using vorn::Common::MaterialData;

namespace {

constexpr int kNoMakeTime = -1;
constexpr int kSecondsPerMinute = 60;

// The storehouse consumes every ingredient but blueprints, weapons and armour.
bool takenByOrdering(int dataId) {
  const MaterialData* md = compose_nodes::itemRecord(dataId);
  // An id without a record counts as not taken, so refundOf() gives nothing back for it.
  if (!md || md->m_type == vorn::material_type_tuzhi) return false;
  return !dynamic_cast<const vorn::Common::WeaponData*>(md) && !dynamic_cast<const vorn::Common::EquipData*>(md);
}

}  // namespace

std::optional<ProductionOrder> ProductionOrder::of(ControlBench_type bench) {
  switch (bench) {
    case ControlBench_type_cooking:
      return ProductionOrder(PlayerData::m_foodId_zaotai, PlayerData::m_finFoodNum_zaotai, PlayerData::m_mainFoodNum_zaotai,
                             PlayerData::m_curMakeFoodTime_zaotai, PlayerData::m_lastFinTime_zaotai);
    case ControlBench_type_mechanics:
      return ProductionOrder(PlayerData::m_foodId_gongzuo, PlayerData::m_finFoodNum_gongzuo,
                             PlayerData::m_mainFoodNum_gongzuo, PlayerData::m_curMakeFoodTime_gongzuo,
                             PlayerData::m_lastFinTime_gongzuo);
    default: return std::nullopt;
  }
}

bool ProductionOrder::isTimed(ControlBench_type bench, const MaterialData& md) {
  if (bench == ControlBench_type_cooking) return true;
  return bench == ControlBench_type_mechanics && md.m_makeTime != kNoMakeTime;
}

void ProductionOrder::place(const MaterialData& md, int n, int now) {
  if (!idle()) {
    // A running order keeps its product, unit time and current start; md is not read here, so the
    // caller must pass the product already ordered.
    m_ordered += n;
    return;
  }
  m_foodId = md.m_Id;
  m_finished = 0;
  m_ordered = n;
  // A make time of 3 becomes 180 seconds.
  m_unitSeconds = md.m_makeTime * kSecondsPerMinute;
  m_lastFinTime = now;
}

int ProductionOrder::collect() {
  const int f = m_finished;
  if (f < 1) return 0;
  m_ordered -= f;
  m_finished = 0;
  // With 5 ordered and 2 finished, 3 stay on order and the current unit's start is kept; with 5 of
  // 5 finished the order goes idle.
  if (m_ordered <= 0) reset();
  return f;
}

// The unit time keeps its old value, which place() overwrites when the next order begins.
void ProductionOrder::reset() {
  m_foodId = -1;
  m_finished = 0;
  m_ordered = 0;
  m_lastFinTime = -1;
}

std::vector<recipe::Ingredient> ProductionOrder::refundOf(const MaterialData& md, int units) {
  std::vector<recipe::Ingredient> out;
  if (units <= 0) return out;
  for (const recipe::Ingredient& in : recipe::ingredients(md)) {
    if (takenByOrdering(in.dataId)) out.push_back({in.dataId, in.count * units});
  }
  return out;
}
