#pragma once
// The player file "gamedata.assets" field by field, as it lies on disk: raw little-endian
// values, strings with a 7-bit encoded byte length, floats saved as whole numbers. A file of
// the prologue holds only the save time. After the fields every version has, optional blocks
// follow, each read only while data remains, so an older file simply ends earlier and an older
// reader stops before the blocks it does not know.
//
// Reading checks the whole file before anything is made from it: a file cut short, a list
// longer than the file could hold, an item the item table does not know, gives an error that
// says where, and no half-read record.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "player/count_type_task.hpp"
#include "player/item_attr.hpp"

class BinaryFileReader;
class BinaryFileWriter;

// One item of the storehouse or the bag; weapons and armour carry their wear.
struct SavedItem {
  int32_t m_idx = 0;
  int32_t m_matIdx = 0;
  int32_t m_num = 0;
  std::optional<ItemAttr> m_curAttr;

  bool operator==(const SavedItem& o) const;
};

// The cooking stove's and the work table's production orders.
struct SavedProductionOrders {
  int32_t m_curMakeFoodTime_zaotai = -1, m_foodId_zaotai = -1, m_finFoodNum_zaotai = -1, m_mainFoodNum_zaotai = -1,
          m_lastFinTime_zaotai = -1;
  int32_t m_curMakeFoodTime_gongzuo = -1, m_foodId_gongzuo = -1, m_finFoodNum_gongzuo = -1, m_mainFoodNum_gongzuo = -1,
          m_lastFinTime_gongzuo = -1;

  bool operator==(const SavedProductionOrders&) const = default;
};

struct PlayerSaveFile {
  // Everything after the save time that every complete file has.
  struct Progress {
    int32_t surviverDay = 1;  // shown by the save-slot screen; not read back
    int32_t m_Hp = 0, m_power = 0, m_curHp = 0, m_curPower = 0;
    int32_t m_Goodreputation = 0, m_Badreputation = 0, m_gameTime = 0, m_gold = 0, ShopIndex = 0;
    std::vector<int32_t> WorkBenchLevel, m_curUsedWp, m_curUsedBullet, m_curUsedBulletNum, m_curUsedEquip;
    int32_t curActivedMainTaskIdx = -1;
    std::vector<int32_t> m_curActivedNormalTaskIdx;
    int32_t m_curFocusNormalTaskIdx = -1;
    std::vector<int32_t> m_curCompleteTask;
    std::vector<CountTypeTask> m_curActiveTaskFinishDic;
    std::vector<SavedItem> m_allMaterials;  // the storehouse
    int32_t m_maxIdx = 0;
    int32_t m_capacity = 0;               // the bag's slots
    std::vector<SavedItem> m_normalGoods;  // the bag
    std::vector<std::string> m_curUnlockMap;
    int32_t AllTime = 0;  // the game clock
    int32_t m_teachedValue = 0;

    bool operator==(const Progress&) const = default;
  };
  struct Sharing {
    bool isShared = false, isPingLun = false;
    bool operator==(const Sharing&) const = default;
  };
  struct Fatigue {
    bool m_isPiLao = false;
    int64_t m_lastSleepTime = 0;
    bool operator==(const Fatigue&) const = default;
  };
  struct Watch {
    int32_t m_watchNum = 0;
    std::string m_lastWatchTime;  // an "en-US" general date
    bool operator==(const Watch&) const = default;
  };

  // The slot arrays cannot hold more than these.
  static constexpr std::array<size_t, 5> kSlotArrayLimits{4, 3, 3, 3, 5};

  std::string saveTime;
  std::optional<Progress> progress;  // none: a header-only file
  // The optional blocks, in file order; a block is present only when every one before it is.
  std::optional<std::vector<std::string>> m_teammates;
  std::optional<Sharing> sharing;
  std::optional<Fatigue> fatigue;
  std::optional<bool> m_isHealth;
  std::optional<SavedProductionOrders> production;
  std::optional<Watch> watch;
  std::optional<int32_t> m_lastSleepNum;
  std::optional<bool> m_isNewPlayer;
  // Special goods carried in the bag (older versions lost them at a save away from home).
  std::optional<std::vector<SavedItem>> m_taskGoods;
  // Bytes after the last block this version knows, kept as they are.
  std::string trailing;

  // Parses a whole file; none, with where and why in error, when it is damaged. Which items
  // carry wear is told by the item table (GameData).
  static std::optional<PlayerSaveFile> read(BinaryFileReader& reader, std::string& error);
  static std::optional<PlayerSaveFile> read(std::span<const uint8_t> bytes, std::string& error);
  // The error when the optional blocks are not a prefix of A to I, or a header-only file has
  // blocks; "" when the file can be written.
  std::string shapeError() const;
  // Why a file that reads cannot become a player record (a negative count, an instance id
  // used twice); "" when it can.
  std::string loadError() const;
  // Writes every field present, in file order.
  void write(BinaryFileWriter& writer) const;

  bool operator==(const PlayerSaveFile&) const = default;
};
