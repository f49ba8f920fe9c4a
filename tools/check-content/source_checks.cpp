// Every ingredient of a recipe and every material of a workbench level must come from somewhere
// in play, or the recipe or the upgrade can never be paid: a collect point, a monster's remains
// or a trader's stock on a map, a task reward, a cinema that hands something over, a good of the
// main shop, a sign-in reward, or a recipe whose own ingredients come from somewhere, at a bench
// level that can be reached. Make times are -1 (made at once) or at least one game minute. The
// map descriptions, which tell the player where things are, list what each map really gives.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kNoMakeTime = -1;

// A list that a map object carries either as a JSON array (layouts and prefabs) or, as a Tiled
// property, as the text of one.
json listValue(const json& value) {
  if (value.is_array()) return value;
  if (value.is_string()) return json::parse(value.get<std::string>(), nullptr, false);
  return json();
}

// What a map or prefab gives: the items of its collect points (and of monsters' remains), and
// the stock of each of its traders.
struct Given {
  std::set<int> collected;
  std::vector<std::vector<int>> traders;
};

// The items a collect point, a monster or a trader holds, wherever it stands in a map or prefab.
void collectGiven(const json& value, Given& given) {
  if (value.is_array()) {
    for (const json& item : value) collectGiven(item, given);
    return;
  }
  if (!value.is_object()) return;
  auto take = [&](std::string_view key, const json& list) {
    const json parsed = listValue(list);
    if (!parsed.is_array()) return;
    if (key == "m_npcMaterias") given.traders.emplace_back();
    for (const json& entry : parsed) {
      if (key == "m_collectMaterialIdx" && entry.is_number_integer()) given.collected.insert(entry.get<int>());
      if (key == "m_npcMaterias" && entry.is_object() && entry.contains("m_owned"))
        given.traders.back().push_back(entry["m_owned"].value("m_MateriaIdx", -1));
    }
  };
  // Tiled writes a property as {"name": ..., "value": ...}.
  if (value.contains("name") && value.contains("value") && value["name"].is_string())
    take(value["name"].get<std::string>(), value["value"]);
  for (const auto& [key, item] : value.items()) {
    if (key == "m_collectMaterialIdx" || key == "m_npcMaterias") take(key, item);
    else collectGiven(item, given);
  }
}

Given givenBy(const fs::path& file) {
  Given given;
  const json doc = json::parse(engine::resources::readFile(file).value_or(""), nullptr, false);
  if (!doc.is_discarded()) collectGiven(doc, given);
  return given;
}

void mapsAndPrefabs(std::set<int>& given) {
  const fs::path prefabs = engine::paths::resourcesDir() / "Prefabs";
  if (!fs::exists(prefabs)) return;
  for (const auto& entry : fs::recursive_directory_iterator(prefabs)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || (!name.ends_with(".tmj") && !name.ends_with(".prefab.json"))) continue;
    const Given of = givenBy(entry.path());
    given.insert(of.collected.begin(), of.collected.end());
    for (const std::vector<int>& stock : of.traders) given.insert(stock.begin(), stock.end());
  }
}

void tables(const ContentPack& pack, std::set<int>& given) {
  for (const auto& [id, task] : pack.tasks) {
    if (!task->m_rewardIdxs || !task->m_rewardNums) continue;
    for (size_t i = 0; i < task->m_rewardIdxs->size() && i < task->m_rewardNums->size(); ++i)
      if ((*task->m_rewardNums)[i] > 0) given.insert((*task->m_rewardIdxs)[i]);
  }
  for (const auto& [id, cinema] : pack.en.cinemas)
    for (const auto& frame : cinema->m_frames)
      if (frame.m_removeItemNum > 0) given.insert(frame.m_removeItemIdx);
  for (const auto& [id, good] : pack.en.shop) given.insert(good.rewardIds.begin(), good.rewardIds.end());
  for (const auto& [id, reward] : pack.signIn) given.insert(reward.m_rewardId);
}

bool allGiven(const std::vector<int>& ids, const std::set<int>& given) {
  for (int id : ids)
    if (!given.contains(id)) return false;
  return true;
}

// Bench levels reached and recipes made, until nothing more can be had. Every bench starts at
// level 0, as a new player's does.
void craft(const ContentPack& pack, std::set<int>& given) {
  std::vector<int> reached(ControlBench_type_max, 0);
  for (bool more = true; more;) {
    more = false;
    if (pack.benches) {
      for (const ControlBench& b : pack.benches->m_benches) {
        if (b.m_workBench < 0 || b.m_workBench >= ControlBench_type_max) continue;
        int& level = reached[static_cast<size_t>(b.m_workBench)];
        while (static_cast<size_t>(level + 1) < b.m_upgradeData.size() &&
               allGiven(b.m_upgradeData[static_cast<size_t>(level + 1)].m_materiaIdx, given)) {
          ++level;
          more = true;
        }
      }
    }
    for (const auto& [id, md] : pack.en.items) {
      if (given.contains(id) || !md->needCompos() || md->m_WorkBenchIdx < 0 || md->m_WorkBenchIdx >= ControlBench_type_max)
        continue;
      if (md->m_WorkBenchLevel > reached[static_cast<size_t>(md->m_WorkBenchIdx)] || !allGiven(md->m_productMaterialId, given))
        continue;
      given.insert(id);
      more = true;
    }
  }
}

std::string itemName(const ContentPack& pack, int id) {
  const auto* found = pack.en.items.find(id);
  return std::to_string(id) + (found && *found ? " (" + (*found)->m_Name + ")" : "");
}

}  // namespace

void checkSources(const ContentPack& pack, Report& report) {
  std::set<int> given;
  mapsAndPrefabs(given);
  tables(pack, given);
  craft(pack, given);
  for (const auto& [id, md] : pack.en.items) {
    const std::string where = "item " + itemName(pack, id);
    if (md->m_makeTime != kNoMakeTime && md->m_makeTime < 1)
      report.error(where + ": a make time is -1 or at least 1 game minute, not " + std::to_string(md->m_makeTime));
    if (!md->needCompos()) continue;
    for (int ingredient : md->m_productMaterialId)
      if (!given.contains(ingredient)) report.error(where + ": nothing in play gives its ingredient " + itemName(pack, ingredient));
  }
  if (!pack.benches) return;
  for (const ControlBench& b : pack.benches->m_benches) {
    for (size_t level = 0; level < b.m_upgradeData.size(); ++level) {
      for (int material : b.m_upgradeData[level].m_materiaIdx)
        if (!given.contains(material))
          report.error("workbench " + std::to_string(b.m_workBench) + " level " + std::to_string(level) +
                       ": nothing in play gives its material " + itemName(pack, material));
    }
  }
}

void checkMapDescriptions(const ContentPack& pack, Report& report) {
  const fs::path maps = engine::paths::resourcesDir() / "Prefabs" / "map";
  for (const auto& [row, des] : pack.maps) {
    if (!des.name.ends_with("(Clone)")) continue;
    const std::string map = des.name.substr(0, des.name.size() - 7);
    const fs::path file = maps / (map + ".tmj");
    if (!fs::exists(file)) continue;
    const Given given = givenBy(file);
    const std::string where = "xmlData/mapdes: " + map;
    const std::set<int> listed(des.foodId.begin(), des.foodId.end());
    for (int id : listed)
      if (!given.collected.contains(id)) report.error(where + " lists " + itemName(pack, id) + ", which nothing on the map gives");
    for (int id : given.collected)
      if (!listed.contains(id)) report.error(where + " does not list " + itemName(pack, id) + ", which the map's points give");
    if (des.m_shopName.size() != given.traders.size() || des.m_shopIdex.size() != given.traders.size()) {
      report.error(where + ": the map has " + std::to_string(given.traders.size()) + " traders, its description names " +
                   std::to_string(des.m_shopName.size()));
      continue;
    }
    for (size_t i = 0; i < given.traders.size(); ++i)
      if (std::set<int>(des.m_shopIdex[i].begin(), des.m_shopIdex[i].end()) !=
          std::set<int>(given.traders[i].begin(), given.traders[i].end()))
        report.error(where + ": the goods of trader " + des.m_shopName[i] + " are not what the trader sells");
  }
}

}  // namespace check_content
