// Writing the player record to the slot's "gamedata.assets" and reading it back.
#include <cmath>
#include <filesystem>
#include <limits>
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/services/file_utils.hpp"
#include "player/world_links.hpp"
#include "player/data_id_memo.hpp"
#include "player/instance_kind.hpp"
#include "player/local_clock.hpp"
#include "player/piece.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/player_save_file.hpp"
#include "player/save_names.hpp"
#include "framework/clock/time_unit.hpp"

using vorn::Global;
namespace culture = vorn::Common::culture;

namespace {

// Floats are saved as whole numbers, truncated toward zero.
int32_t whole(float value) {
  // NaN compares false with both bounds, so the clamp would let it through, and casting it to an
  // integer is undefined; it is saved as 0.
  if (std::isnan(value)) return 0;
  // Both limits must be exact floats inside the int32_t range: 2147483647 would round up to
  // 2147483648.0 and overflow the cast. Values in between lose their fraction, so 87.9 is saved as
  // 87 and -3.7 as -3.
  constexpr float lo = static_cast<float>(std::numeric_limits<int32_t>::min());
  constexpr float hi = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int32_t>(std::clamp(value, lo, hi));
}

// The length is always N, and the position in the list is the slot number that applyLoaded reads
// back.
template <size_t N>
std::vector<int32_t> listOf(const std::array<int, N>& values) {
  return std::vector<int32_t>(values.begin(), values.end());
}

// Items of the item table only: an item whose record has gone could not be read back, and
// would make the whole file unreadable.
std::vector<SavedItem> savedItems(const BagData::Goods& goods) {
  std::vector<SavedItem> out;
  out.reserve(goods.size());
  for (const auto& [id, mb] : goods) {
    const auto* rec = vorn::Common::GameData::m_materialData.find(mb->m_matIdx);
    if (!rec) {
      engine::log::error("item ", mb->m_idx, " of data id ", mb->m_matIdx, " is not in the item table; not saved");
      continue;
    }
    SavedItem item{mb->m_idx, mb->m_matIdx, mb->m_num, std::nullopt};
    // m_curAttr is set for piece records and stays empty for other items. A piece instance without
    // wear is saved with default attributes.
    if (piece::isPieceRecord(**rec)) {
      const ItemAttr* wear = piece::attr(*mb);
      item.m_curAttr = wear ? *wear : ItemAttr{};
    }
    out.push_back(item);
  }
  return out;
}

// The instances of a file's items. A file holds many items of few data ids, so the class of
// each data id's instances is decided once.
class SavedItemInstances {
 public:
  // Makes a fresh instance, then overwrites its id, count and wear. The result of InstanceKind::of
  // is dereferenced untested, so call this after loadFromFile's checks have passed.
  MaterialRef operator()(const SavedItem& saved) {
    // Reading the file checked that the item table has every data id.
    MaterialRef mb = kinds_.get(saved.m_matIdx, [](int32_t id) { return *InstanceKind::of(id); }).make();
    // The saved id is kept instead of a new one because the weapon and armour slots name their
    // items by it.
    mb->m_idx = saved.m_idx;
    mb->m_num = saved.m_num;
    if (ItemAttr* wear = piece::attr(*mb)) *wear = saved.m_curAttr.value_or(ItemAttr{});
    return mb;
  }

 private:
  DataIdMemo<InstanceKind> kinds_{vorn::Common::GameData::m_materialData.size()};
};

// Appends what the file lists; the record's list is empty as a file loads, and then simply
// takes the file's.
template <class T>
void appendMoved(std::vector<T>& into, std::vector<T>& from) {
  // Handing over the whole buffer avoids moving the elements one by one. In both branches the
  // contents of from are used up.
  if (into.empty())
    into = std::move(from);
  else
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Compares the date and ignores the time: 23:59 and 00:01 two minutes later are different days.
bool sameDay(const culture::DateTime& a, const culture::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Keeps the order of the names and drops those the predicate rejects, so an unknown name costs one
// entry and not the whole load.
template <class Known>
void appendKnown(std::vector<std::string>& into, const std::vector<std::string>& names, Known known, const char* what) {
  for (const std::string& name : names) {
    if (known(name))
      into.push_back(name);
    else
      engine::log::warning("the player file names an unknown ", what, " \"", name, "\"; left out");
  }
}

}  // namespace

std::string PlayerData::savePath() { return Global::mCurSavePath + kSaveFileName; }

// Gathers the record into one value for saveToFile. Whether progress is set tells the two kinds of
// save apart: without it saveToFile skips the companions and preferences, and loadFromFile starts
// the prologue again.
PlayerSaveFile PlayerData::buildSaveFile() {
  PlayerSaveFile f;
  f.saveTime = culture::formatGeneralDate(local_clock::now());
  if (!isMapUnlocked(kPrologueEndMap)) return f;

  PlayerSaveFile::Progress g;
  g.surviverDay = TimeUnit::getSurviverDay();
  g.m_Hp = whole(m_Hp);
  g.m_power = whole(m_power);
  g.m_curHp = whole(m_curHp);
  g.m_curPower = whole(m_curPower);
  g.m_Goodreputation = getReputation();
  g.m_Badreputation = getBadReputation();
  g.m_gameTime = getGameTime();
  g.m_gold = Gold();
  g.ShopIndex = ShopIndex;
  g.WorkBenchLevel = listOf(WorkBenchLevel);
  g.m_curUsedWp = listOf(m_curUsedWp);
  g.m_curUsedBullet = listOf(m_curUsedBullet);
  g.m_curUsedBulletNum = listOf(m_curUsedBulletNum);
  g.m_curUsedEquip = listOf(m_curUsedEquip);
  g.curActivedMainTaskIdx = curActivedMainTaskIdx;
  g.m_curActivedNormalTaskIdx.assign(m_curActivedNormalTaskIdx.begin(), m_curActivedNormalTaskIdx.end());
  g.m_curFocusNormalTaskIdx = m_curFocusNormalTaskIdx;
  g.m_curCompleteTask.assign(m_curCompleteTask.begin(), m_curCompleteTask.end());
  g.m_curActiveTaskFinishDic = m_curActiveTaskFinishDic;
  g.m_allMaterials = savedItems(playerMaterialManager::AllMaterals());
  // Saved so that items made after a load do not take the id of a saved one; applyLoaded raises it
  // when it is too low.
  g.m_maxIdx = playerMaterialManager::Intance().m_maxIdx;
  g.m_capacity = m_bagData.Slots();
  g.m_normalGoods = savedItems(m_bagData.m_normalGoods);
  g.m_curUnlockMap = m_curUnlockMap;
  g.AllTime = TimeUnit::GameTime.AllTime;
  g.m_teachedValue = m_teachedValue;
  f.progress = std::move(g);

  f.m_teammates = m_teammates;
  f.sharing = PlayerSaveFile::Sharing{isShared, isPingLun};
  f.fatigue = PlayerSaveFile::Fatigue{m_isPiLao, m_lastSleepTime};
  f.m_isHealth = m_isHealth;
  // Filled by position: the values must stay in the order in which SavedProductionOrders declares
  // its members, or one figure would be loaded as another.
  f.production = SavedProductionOrders{m_curMakeFoodTime_zaotai,  m_foodId_zaotai,      m_finFoodNum_zaotai,
                                       m_mainFoodNum_zaotai,      m_lastFinTime_zaotai, m_curMakeFoodTime_gongzuo,
                                       m_foodId_gongzuo,          m_finFoodNum_gongzuo, m_mainFoodNum_gongzuo,
                                       m_lastFinTime_gongzuo};
  f.watch = PlayerSaveFile::Watch{m_watchNum, culture::formatGeneralDate(m_lastWatchTime)};
  f.m_lastSleepNum = m_lastSleepNum;
  f.m_isNewPlayer = m_isNewPlayer;
  f.m_taskGoods = savedItems(m_bagData.m_taskGoods);
  return f;
}

// Returns true when everything that belongs to this save was written. The player file goes first,
// and the rest follows once it is complete.
bool PlayerData::saveToFile() {
  if (Global::mCurSavePath.empty()) {
    engine::log::error("no save slot chosen; the game was not saved");
    return false;
  }
  const PlayerSaveFile file = buildSaveFile();
  BinaryFileWriter writer = FileUtils::CreateFileWithBinary(savePath());
  file.write(writer);
  if (!writer.close()) {
    // The companions and the sign-in state go with this file: written without it, they would
    // describe goods and rewards the slot's player file does not have.
    engine::log::error("the game could not be saved to ", savePath());
    return false;
  }
  if (!file.progress) return true;
  // A failure here does not keep the preferences from being written; it is remembered and makes
  // the final result false.
  const bool companions = world_links::links().saveTeammates();
  if (!companions) engine::log::error("a companion's file could not be written with the save");
  Global::writeDailySignPreferences();
  if (!engine::preferences::save()) {
    engine::log::error("the preferences could not be written with the save");
    return false;
  }
  return companions;
}

void PlayerData::startNewPlayer() {
  init();
  TimeUnit::init();
}

// True means play can go on, with the loaded record or a new one. The checks come before
// applyLoaded, so a file that fails them does not leave the record half filled.
bool PlayerData::loadFromFile() {
  const std::string path = savePath();
  std::optional<BinaryFileReader> reader = FileUtils::getFileStream(path);
  if (!reader) {
    std::error_code ec;
    // A missing file means a new game. Starting one over a file that exists but cannot be opened
    // would let the next save overwrite it.
    if (!std::filesystem::exists(path, ec)) {
      startNewPlayer();
      return true;
    }
    engine::log::error("the player file ", path, " cannot be read; the slot is left as it is");
    return false;
  }
  std::string problem;
  std::optional<PlayerSaveFile> file = PlayerSaveFile::read(*reader, problem);
  // problem carries the outcome of both steps. When it is empty, file must hold a value, because
  // the lines below dereference it.
  if (file) problem = file->loadError();
  if (!problem.empty()) {
    engine::log::error("the player file ", path, " is damaged: ", problem, "; the slot is left as it is");
    return false;
  }
  if (!file->progress) {
    // A prologue save: the prologue starts again, in a slot without the maps and companions
    // of the earlier try.
    FileUtils::DeleteFilesInDir(Global::mCurSavePath);
    startNewPlayer();
    return true;
  }
  applyLoaded(std::move(*file));
  return true;
}

// Needs file.progress to be set and a record whose lists are still empty, because several lists
// are appended to and not replaced. The file's task lists are moved out, so file must not be read
// again afterwards.
void PlayerData::applyLoaded(PlayerSaveFile&& file) {
  PlayerSaveFile::Progress& g = *file.progress;
  m_Hp = static_cast<float>(g.m_Hp);
  m_power = static_cast<float>(g.m_power);
  m_curHp = static_cast<float>(g.m_curHp);
  m_curPower = static_cast<float>(g.m_curPower);
  setReputation(g.m_Goodreputation);
  setBadReputation(g.m_Badreputation);
  setGameTime(g.m_gameTime);
  Gold(g.m_gold);
  ShopIndex = g.ShopIndex;
  for (size_t i = 0; i < g.WorkBenchLevel.size(); ++i)
    setWorkBenchLevel(static_cast<ControlBench_type>(i), g.WorkBenchLevel[i]);
  // This loop and the next index fixed arrays directly, so the lists must not be longer than the
  // arrays; the two setters after them test the index themselves.
  for (size_t i = 0; i < g.m_curUsedWp.size(); ++i) m_curUsedWp[i] = g.m_curUsedWp[i];
  for (size_t i = 0; i < g.m_curUsedBullet.size(); ++i) m_curUsedBullet[i] = g.m_curUsedBullet[i];
  for (size_t i = 0; i < g.m_curUsedBulletNum.size(); ++i) setCurUsedBulletNum(static_cast<int>(i), g.m_curUsedBulletNum[i]);
  for (size_t i = 0; i < g.m_curUsedEquip.size(); ++i) setUsedEquip(static_cast<int>(i), g.m_curUsedEquip[i]);
  curActivedMainTaskIdx = g.curActivedMainTaskIdx;
  appendMoved(m_curActivedNormalTaskIdx, g.m_curActivedNormalTaskIdx);
  m_curFocusNormalTaskIdx = g.m_curFocusNormalTaskIdx;
  appendMoved(m_curCompleteTask, g.m_curCompleteTask);
  appendMoved(m_curActiveTaskFinishDic, g.m_curActiveTaskFinishDic);

  SavedItemInstances instanceOf;
  playerMaterialManager& store = playerMaterialManager::Intance();
  store.m_allMaterials.reserve(g.m_allMaterials.size() + g.m_normalGoods.size());
  int highestId = -1;
  for (const SavedItem& saved : g.m_allMaterials) {
    store.m_allMaterials.tryAdd(saved.m_idx, instanceOf(saved));
    highestId = std::max(highestId, saved.m_idx);
  }
  // Bag goods count too: a piece that goes from the bag to the storehouse keeps its id, so no new
  // item may share it.
  for (const SavedItem& saved : g.m_normalGoods) highestId = std::max(highestId, saved.m_idx);
  store.m_maxIdx = g.m_maxIdx;
  // With ids 3 and 7 stored, 9 in the bag and a saved next id of 8, the test 8 <= 9 holds and
  // counting goes on from 10. A saved 10 would be kept.
  if (store.m_maxIdx <= highestId) {
    // New items would take ids the file already uses and replace those items.
    engine::log::warning("the player file's next instance id ", g.m_maxIdx, " is taken; counting on from ", highestId + 1);
    store.m_maxIdx = highestId + 1;
  }

  m_bagData.Slots(g.m_capacity);
  for (const SavedItem& saved : g.m_normalGoods) m_bagData.restoreNormal(instanceOf(saved));
  if (file.m_taskGoods)
    for (const SavedItem& saved : *file.m_taskGoods) m_bagData.restoreTaskGoods(instanceOf(saved));
  fillBagDataToStorehouse(true);

  appendKnown(m_curUnlockMap, g.m_curUnlockMap, save_names::isKnownMap, "map");
  TimeUnit::setGameTime(g.AllTime);
  m_teachedValue = g.m_teachedValue;

  if (file.m_teammates) appendKnown(m_teammates, *file.m_teammates, save_names::isKnownTeammate, "companion");
  // Without this section both flags keep their present values, unlike fatigue, health and
  // production below, which fall back to defaults.
  if (file.sharing) {
    isShared = file.sharing->isShared;
    isPingLun = file.sharing->isPingLun;
  }
  const auto fatigue = file.fatigue.value_or(PlayerSaveFile::Fatigue{});
  m_isPiLao = fatigue.m_isPiLao;
  m_lastSleepTime = fatigue.m_lastSleepTime;
  m_isHealth = file.m_isHealth.value_or(false);
  const SavedProductionOrders orders = file.production.value_or(SavedProductionOrders{});
  m_curMakeFoodTime_zaotai = orders.m_curMakeFoodTime_zaotai;
  m_foodId_zaotai = orders.m_foodId_zaotai;
  m_finFoodNum_zaotai = orders.m_finFoodNum_zaotai;
  m_mainFoodNum_zaotai = orders.m_mainFoodNum_zaotai;
  m_lastFinTime_zaotai = orders.m_lastFinTime_zaotai;
  m_curMakeFoodTime_gongzuo = orders.m_curMakeFoodTime_gongzuo;
  m_foodId_gongzuo = orders.m_foodId_gongzuo;
  m_finFoodNum_gongzuo = orders.m_finFoodNum_gongzuo;
  m_mainFoodNum_gongzuo = orders.m_mainFoodNum_gongzuo;
  m_lastFinTime_gongzuo = orders.m_lastFinTime_gongzuo;

  const culture::DateTime today = local_clock::now();
  // These values stand when the file has no watch section or its date cannot be parsed.
  m_watchNum = 0;
  m_lastWatchTime = today;
  if (file.watch) {
    if (auto watched = culture::parseGeneralDate(file.watch->m_lastWatchTime)) {
      m_lastWatchTime = *watched;
      // The count belongs to one calendar day: the same day of another month is another day.
      m_watchNum = sameDay(today, *watched) ? file.watch->m_watchNum : 0;
    } else {
      engine::log::warning("the player file's video watch date \"", file.watch->m_lastWatchTime, "\" is unreadable");
    }
  }
  m_lastSleepNum = file.m_lastSleepNum.value_or(-10);
  if (file.m_isNewPlayer) m_isNewPlayer = *file.m_isNewPlayer;
  addPowerCounter();
}
