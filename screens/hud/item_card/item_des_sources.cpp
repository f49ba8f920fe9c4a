// Where the item card says an item can be had: the maps where it lies or a monster drops it,
// those monsters, the shops of unlocked maps and the workbench that makes it; and the recipe
// form's bench and ingredients.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/common/map_des.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/item_card/item_des_view.hpp"
#include "screens/hud/map_records.hpp"

using vorn::Common::GameData;
using vorn::Common::MapDes;

namespace {

constexpr int kMostListed = 5;  // maps, and monsters, a line names
constexpr const char* kRed = "<color=#DC143C>";
constexpr const char* kEnd = "</color>";

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The unlock check works on short names, so the record's name is converted first.
bool recordUnlocked(const std::string& recordName) {
  return map_records::isUnlocked(map_records::shortName(recordName));
}

// The two languages name map and shop in opposite order, so each sentence is put together on its
// own.
std::string shopLine(const std::string& shop, const std::string& map) {
  if (vorn::Common::isChineseLanguage()) return std::string("你可以从") + kRed + map + kEnd + "的" + kRed + shop + kEnd + "得到";
  return std::string("You can get it from ") + kRed + shop + kEnd + " on the " + kRed + map + kEnd;
}

std::string craftLine(const std::string& bench) {
  if (vorn::Common::isChineseLanguage()) return std::string("可以由") + kRed + bench + kEnd + "制作而成";
  return std::string("You can make it with ") + kRed + bench + kEnd;
}

// The level entry a record's bench level L names: entry L, the last one past the end; null
// when the record names no bench the table has.
const WorkBenchUpgrade* benchLevel(const vorn::Common::MaterialData& record) {
  const auto& table = GameData::m_controlBnechData;
  const int kind = record.m_WorkBenchIdx;
  // The check for an empty level list also protects the clamp below, where size() - 1 would wrap
  // around to a huge number.
  if (!table || kind < 0 || kind >= static_cast<int>(table->m_benches.size()) ||
      table->m_benches[static_cast<size_t>(kind)].m_upgradeData.empty()) {
    engine::log::error("itemDesView: item ", record.m_Id, " is made at workbench ", kind, ", which the bench table lacks");
    return nullptr;
  }
  const auto& levels = table->m_benches[static_cast<size_t>(kind)].m_upgradeData;
  const size_t level = static_cast<size_t>(std::max(0, record.m_WorkBenchLevel));
  // With three levels, level 1 gives entry 1, level 7 gives entry 2 and a negative level gives
  // entry 0. The pointer leads into the shared table, so callers must not free it.
  return &levels[std::min(level, levels.size() - 1)];
}

// Joins the names of the listed entries whose map is unlocked with "/", at most five, and the
// unknown entry once when fewer were named and some map is still locked.
template <class Entries, class MapOf, class NameOf>
std::string joinedLine(const Entries& entries, MapOf mapOf, NameOf nameOf, const std::string& unknown) {
  std::string line;
  int named = 0;
  bool anyLocked = false;
  for (const auto& entry : entries) {
    // The lock is tested before the limit, so a locked entry never uses up one of the five places.
    if (!recordUnlocked(mapOf(entry))) {
      anyLocked = true;
      continue;
    }
    if (named == kMostListed) continue;
    line += nameOf(entry) + "/";
    ++named;
  }
  // The unknown text must end in "/" like each name does, because only one character is cut off
  // afterwards. With A and B unlocked and a third map locked, "A/B/" becomes "A/B/Unknown Area/"
  // and then loses its last slash.
  if (named < kMostListed && anyLocked) line += unknown;
  // Calling pop_back on an empty string is undefined, and the line is empty when there were no
  // entries.
  if (!line.empty()) line.pop_back();
  return line;
}

void showLine(engine::ui::Text* label, const std::string& line) {
  if (!label) return;
  label->setText(line);
  hud_nodes::show(label->gameObject(), true);
}

}  // namespace

// Duplicates are found by the displayed text, not the record name. Of several records with the
// same text the first is kept, and its name later decides whether the map counts as unlocked.
void itemDesView::addMap(const std::string& recordName, const std::string& mapText) {
  for (const auto& [name, text] : mapDes)
    if (text == mapText) return;
  mapDes.tryAdd(recordName, mapText);
}

// Collects in three passes: maps where the item lies, monsters that drop it with their maps, then
// shops. The first two only fill mapDes and monsterDes, locked maps included, since the locks are
// tested when the lines are written. Shops go straight to their labels, so locked maps are left
// out here.
void itemDesView::gatherSources(int itemId) {
  const int count = static_cast<int>(GameData::m_mapDesData.size());
  for (int key = 0; key < count; ++key) {
    const MapDes* des = map_records::record(key);
    if (des && holds(des->foodId, itemId)) addMap(des->name, map_records::text(des->mapName));
  }
  for (int key = 0; key < count; ++key) {
    const MapDes* des = map_records::record(key);
    if (!des) continue;
    for (size_t i = 0; i < des->monsterName.size(); ++i) {
      // Drops are keyed by the monster's position in monsterName, so both must keep the same
      // numbering.
      const auto* drops = des->MonsterfoodId.find(static_cast<int>(i));
      if (!drops || !holds(*drops, itemId)) continue;
      const std::string monster = map_records::text(des->monsterName[i]);
      // A monster living on several maps keeps the first one found, and that map's lock decides
      // whether its name is shown.
      if (!monster.empty() && !monsterDes.contains(monster)) monsterDes.tryAdd(monster, des->name);
      addMap(des->name, map_records::text(des->mapName));
    }
  }
  for (int key = 0; key < count; ++key) {
    const MapDes* des = map_records::record(key);
    if (!des || !recordUnlocked(des->name)) continue;
    for (size_t i = 0; i < des->m_shopName.size(); ++i) {
      if (i >= des->m_shopIdex.size()) {
        engine::log::error("itemDesView: the map record ", des->name, " names shop ", i, " without the goods it sells");
        continue;
      }
      // With false no line is overwritten, so shops beyond the two labels are not listed.
      if (holds(des->m_shopIdex[i], itemId))
        writeSourceLine(shopLine(map_records::text(des->m_shopName[i]), map_records::text(des->mapName)), false);
    }
  }
}

// A label with empty text counts as free, so both must start out empty. The first free one takes
// the line; with replaceSecond the second is taken even when full. After two shops the craft line
// replaces the second, after one it lands in the second, and after none in the first.
void itemDesView::writeSourceLine(const std::string& line, bool replaceSecond) {
  for (engine::ui::Text* label : {m_shopA.get(), m_shopB.get()}) {
    if (!label) continue;
    const bool last = label == m_shopB.get();
    if (!label->text().empty() && !(last && replaceSecond)) continue;
    showLine(label, line);
    return;
  }
}

// Has to run after gatherSources, or the craft line would take the first label ahead of the shops.
void itemDesView::writeCraftLine(const vorn::Common::MaterialData& record) {
  const WorkBenchUpgrade* level = benchLevel(record);
  if (level) writeSourceLine(craftLine(GameData::getMsgByKey(level->m_NameKey)), true);
}

// The block's children are found by position: child 0 is the bench and ingredient i sits at child
// i + 1. Their order in the layout therefore matters.
void itemDesView::fillRecipe(const vorn::Common::MaterialData& record) {
  engine::GameObject* block = m_compose.get();
  if (!block) return;
  if (const WorkBenchUpgrade* level = benchLevel(record)) {
    engine::GameObject* bench = block->child(0);
    if (auto* icon = hud_nodes::part<engine::ui::Image>(bench, "icon")) {
      icon->setSprite(level->m_uiIcon);
      hud_nodes::show(icon->gameObject(), true);
    }
    // The player counts bench levels from 1.
    if (auto* lev = hud_nodes::part<engine::ui::Text>(bench, "lev")) lev->setText(std::to_string(std::max(0, record.m_WorkBenchLevel) + 1));
  }
  for (size_t i = 0; i < record.m_productMaterialId.size(); ++i) {
    engine::GameObject* slot = block->child(i + 1);
    // More ingredients than places ends the loop; those already placed stay shown.
    if (!slot) {
      engine::log::error("itemDesView: the recipe of item ", record.m_Id, " has more ingredients than the card has places");
      break;
    }
    const auto* ingredient = GameData::m_materialData.find(record.m_productMaterialId[i]);
    engine::GameObject* icon = slot->findChild("icon");
    engine::GameObject* count = slot->findChild("Text");
    // An ingredient missing from the item table keeps the picture its slot already has, while its
    // count is still written.
    if (auto* image = hud_nodes::part<engine::ui::Image>(icon); image && ingredient && *ingredient)
      image->setSprite((*ingredient)->m_icon);
    if (auto* text = hud_nodes::part<engine::ui::Text>(count))
      text->setText(std::to_string(record.getProductMaterialNum(static_cast<int>(i))));
    hud_nodes::show(icon, true);
    hud_nodes::show(count, true);
  }
}

void itemDesView::writeMapsLine() {
  const std::string unknown = vorn::Common::byLanguage("<color=#DC143C>Unknown Area</color>/", "<color=#DC143C>未知区域</color> /");
  showLine(m_mapDes.get(), joinedLine(
                               mapDes, [](const auto& entry) { return entry.first; },
                               [](const auto& entry) { return entry.second; }, unknown));
}

// monsterDes maps monster name to map record, the reverse of mapDes, which maps record to
// displayed text. The two lambdas are therefore swapped compared with writeMapsLine.
void itemDesView::writeMonstersLine() {
  const std::string unknown = vorn::Common::byLanguage("<color=#DC143C>Unknown Monster</color>/", "<color=#DC143C>未知生物</color>/");
  showLine(m_monsterDes.get(), joinedLine(
                                   monsterDes, [](const auto& entry) { return entry.second; },
                                   [](const auto& entry) { return entry.first; }, unknown));
}
