#include "screens/inventory/store_pages.hpp"

#include <algorithm>
#include <utility>

#include "framework/common/ammo_data.hpp"
#include "framework/common/game_data.hpp"
#include "player/danyao.hpp"
#include "player/draw.hpp"
#include "player/food.hpp"
#include "player/medicine.hpp"
#include "player/piece.hpp"
#include "player/weapon.hpp"

using vorn::Common::GameData;

namespace store_pages {
namespace {

bool inUse(const MaterialBase& mb) {
  const ItemAttr* attr = piece::attr(mb);
  return attr && attr->m_isUsed;
}

bool hidden(const MaterialBase& mb) {
  return dynamic_cast<const Draw*>(&mb) || mb.getType() == vorn::material_type_teshu;
}

int starsOf(const MaterialBase& mb) {
  const auto* record = GameData::m_materialData.find(mb.m_matIdx);
  return record && *record ? (*record)->m_starNum : 0;
}

}  // namespace

Page_idx pageOf(const MaterialBase& mb) {
  if (dynamic_cast<const Weapon*>(&mb)) return inUse(mb) ? Page_idx_none : Page_idx_wq;
  if (dynamic_cast<const Danyao*>(&mb)) {
    const auto ammo = mb.getMaterialData<vorn::Common::AmmoData>();
    return ammo && ammo->m_atkType == vorn::attack_typ_fish ? Page_idx_qt : Page_idx_wq;
  }
  if (mb.isEquip()) return inUse(mb) ? Page_idx_none : Page_idx_zb;
  if (dynamic_cast<const Medicine*>(&mb)) return Page_idx_yc;
  if (dynamic_cast<const Food*>(&mb)) return Page_idx_sw;
  if (hidden(mb)) return Page_idx_none;
  return Page_idx_qt;
}

bool isCounted(const MaterialBase& mb) {
  // Weapons, ammunition and armour come before the blueprint rule, whatever their kind says.
  if (dynamic_cast<const Weapon*>(&mb) || dynamic_cast<const Danyao*>(&mb) || mb.isEquip()) return true;
  if (dynamic_cast<const Medicine*>(&mb) || dynamic_cast<const Food*>(&mb)) return true;
  return !hidden(mb);
}

PageTable fill(const playerMaterialManager::Materials& all, int* total) {
  PageTable pages;
  int n = 0;
  for (const auto& [idx, mb] : all) {
    if (!mb) continue;
    if (isCounted(*mb)) n += mb->m_num;
    const Page_idx page = pageOf(*mb);
    if (page != Page_idx_none) pages[static_cast<size_t>(page)].push_back(mb);
  }
  for (PageList& page : pages) sortSlot(page);
  if (total) *total = n;
  return pages;
}

void sortSlot(PageList& listSlot) {
  // A bubble sort that ends each pass at an entry of data id -1 sorts exactly the entries before
  // the first such entry, stably: a stable sort of that run gives the same order in n log n, and
  // the stars are looked up once per entry instead of once per comparison.
  const auto end = std::find_if(listSlot.begin(), listSlot.end(), [](const MaterialRef& mb) { return !mb || mb->m_matIdx == -1; });
  std::vector<std::pair<int, MaterialRef>> keyed;
  keyed.reserve(static_cast<size_t>(end - listSlot.begin()));
  for (auto it = listSlot.begin(); it != end; ++it) keyed.emplace_back(starsOf(**it), std::move(*it));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto out = listSlot.begin();
  for (auto& entry : keyed) *out++ = std::move(entry.second);
}

std::string totalText(int total) { return "(" + std::to_string(total) + ")"; }

int rowCount(size_t entries, int perRow) {
  if (perRow <= 0) return 0;
  const auto per = static_cast<size_t>(perRow);
  return static_cast<int>(entries / per + (entries % per != 0 ? 1 : 0));
}

}  // namespace store_pages
