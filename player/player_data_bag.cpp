// Moving items between the bag and the storehouse.
#include <vector>

#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"

namespace {

bool chinese() {
  const auto lang = vorn::Global::m_curLanguage;
  return lang == vorn::res_Location_cht || lang == vorn::res_Location_ch;
}

// An id that is not in the table gives an empty name, so its line still shows the count.
std::string nameOf(int dataId) {
  const auto* rec = vorn::Common::GameData::m_materialData.find(dataId);
  return rec ? (*rec)->m_Name : std::string();
}

// Prefix "Get", name "Rope" and count 2 give "GetRopeX2" and a line break.
std::string line(const std::string& prefix, const MaterialBase& mb) {
  return prefix + nameOf(mb.m_matIdx) + "X" + std::to_string(mb.m_num) + "\n";
}

}  // namespace

std::string PlayerData::bagListingText() {
  std::string text;
  for (auto& [id, mb] : m_bagData.m_normalGoods) text += line(chinese() ? "获得" : "", *mb);
  for (auto& [id, mb] : m_bagData.m_taskGoods) text += line(chinese() ? "获得" : "Get", *mb);
  // The leading line break is added only when there is an entry; an empty bag gives an empty
  // string.
  return text.empty() ? text : "\n" + text;
}

void PlayerData::fillBagDataToStorehouse(bool isShowTip) {
  // Must be built before the bag is cleared below, or the toast would have nothing to list.
  const std::string text = bagListingText();
  for (const BagData::Goods* goods : {&m_bagData.m_normalGoods, &m_bagData.m_taskGoods})
    for (auto& [id, mb] : *goods) playerMaterialManager::AddMaterial(mb);
  if (isShowTip)
    if (GameView* hud = world_links::hud()) hud->showDefaultToastHeightWithText(text, 2);
  player_broadcasts::taskChanged(-1);
  m_bagData.clear();
}

void PlayerData::removeStorehouseToBagData() {
  // Removal waits until the loop is over, because erasing entries from the storehouse while
  // walking it could invalidate the iterator.
  std::vector<std::pair<int, int>> taken;
  for (auto& [id, mb] : playerMaterialManager::AllMaterals()) {
    if (mb->getType() != vorn::material_type_teshu) continue;
    m_bagData.addMaterial(mb->m_matIdx, mb->m_num, nullptr);
    taken.emplace_back(mb->m_matIdx, mb->m_num);
  }
  // Takes out exactly what went into the bag: a teshu item with count 3 was added as 3 and is now
  // removed as 3.
  for (auto [dataId, count] : taken) playerMaterialManager::RemoveMaterialByDataIdx(dataId, count);
}
