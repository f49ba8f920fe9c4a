#pragma once
// The whole persistent state of the one player, process-wide: tutorial progress, vitals with
// the power and HP drain, gold and reputation, workbench levels, production orders, rest and
// fatigue, unlocked maps, companions, the bag, tasks and the equipment slots. Everything is
// static. Changes the screens must show go out as "PlayerDataChanged" and "TaskChanged".
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/common/control_bench_type.hpp"
#include "framework/common/culture.hpp"
#include "player/bag_data.hpp"
#include "player/count_type_task.hpp"
#include "player/equip.hpp"
#include "player/teach_idx.hpp"
#include "player/weapon.hpp"
#include "framework/clock/time_counter.hpp"

struct PlayerSaveFile;

class PlayerData {
 public:
  using DateTime = vorn::Common::culture::DateTime;

  static constexpr const char* kSaveFileName = "gamedata.assets";
  // The map whose unlocking ends the prologue; until then a save holds only its save time.
  static constexpr const char* kPrologueEndMap = "Prefabs/map/CaveOutSide";
  static constexpr const char* kFirstMap = "Prefabs/map/Seaside_01";

  // Tutorial and sharing.
  static inline int m_teachedValue = 0;
  static inline bool isShared = false;
  static inline bool isPingLun = false;

  static inline std::array<int, 4> WorkBenchLevel{0, 0, 0, 0};

  // Equipment slots: storehouse instance ids (-1 empty), ammunition per weapon slot.
  static inline std::array<int, 3> m_curUsedWp{-1, -1, -1};
  static inline std::array<int, 3> m_curUsedBullet{-1, -1, -1};
  static inline std::array<int, 3> m_curUsedBulletNum{0, 0, 0};
  static inline int m_curUsedWpIdx = -1;
  static inline std::array<int, 5> m_curUsedEquip{-1, -1, -1, -1, -1};

  static inline std::vector<std::string> m_curUnlockMap;
  static inline std::string m_lastUnLockMap;
  static inline std::vector<std::string> m_teammates;
  static inline BagData m_bagData;

  // Task progress.
  static inline std::vector<int> m_curCompleteTask;
  static inline int curActivedMainTaskIdx = -1;
  static inline std::vector<int> m_curActivedNormalTaskIdx;
  static inline int m_curFocusNormalTaskIdx = -1;
  static inline std::vector<CountTypeTask> m_curActiveTaskFinishDic;
  static inline std::map<std::string, int> m_killEnemyNum;

  static inline int m_curQuickUseItem = -1;

  // Vitals.
  static inline float m_Hp = 300;
  static inline float m_power = 200;
  static inline float m_curHp = 0;
  static inline float m_curPower = 0;

  // Rest and fatigue.
  static inline bool m_isPiLao = false;
  static inline int64_t m_lastSleepTime = 0;
  static inline int m_lastSleepNum = 0;
  static inline bool m_isHealth = false;

  // Production orders of the cooking stove and of the work table.
  static inline int m_curMakeFoodTime_zaotai = 0;
  static inline int m_foodId_zaotai = -1;
  static inline int m_finFoodNum_zaotai = -1;
  static inline int m_mainFoodNum_zaotai = -1;
  static inline int m_lastFinTime_zaotai = -1;
  static inline int m_curMakeFoodTime_gongzuo = 0;
  static inline int m_foodId_gongzuo = -1;
  static inline int m_finFoodNum_gongzuo = -1;
  static inline int m_mainFoodNum_gongzuo = -1;
  static inline int m_lastFinTime_gongzuo = -1;

  // Rewarded videos watched on the day of m_lastWatchTime.
  static inline int m_watchNum = 0;
  static inline DateTime m_lastWatchTime{1, 1, 1};
  static inline bool m_isNewPlayer = true;

  static inline int m_gold = 0;
  static inline int ShopIndex = 0;
  static inline int m_Goodreputation = 0;
  static inline int m_Badreputation = 0;
  static inline int m_gameTime = 0;

  static inline TimeCounterRef m_powerCostTimeCounter;
  static inline TimeCounterRef m_hpCostTimeCounter;

  // Tutorial lessons.
  static void completeTeach(teachIdx tid);
  static bool isTeachComplete(teachIdx tid);
  static void removetTeach(teachIdx tid);

  // Vitals.
  static float getCurHp() { return m_curHp; }
  static float getMaxHp() { return m_Hp; }
  static float getCurPower() { return m_curPower; }
  static float getMaxPower() { return m_power; }
  static void addCurHp(int num);
  static void setPower(int num);
  static void addCurPower(int num);

  static int Gold() { return m_gold; }
  static void Gold(int gold) { m_gold = gold; }
  static int getReputation() { return m_Goodreputation; }
  static void setReputation(int value) { m_Goodreputation = value; }
  static int getBadReputation() { return m_Badreputation; }
  static void setBadReputation(int value) { m_Badreputation = value; }
  static int getGameTime() { return m_gameTime; }
  static void setGameTime(int value) { m_gameTime = value; }

  static int getWorkBenchLevel(ControlBench_type cp);
  static void setWorkBenchLevel(ControlBench_type cp, int level);
  static void upgradeWorkBench(ControlBench_type cp);

  // A new player: full vitals, a bag of 10 slots, the first map unlocked, the power drain
  // running, and a save holding only its save time.
  static void init();
  // Starts the power drain (once per process).
  static void addPowerCounter();
  static void PowerCost(TimeCounter& counter);
  static void HPCost(TimeCounter& counter);

  // Equipment slots.
  static void setUsedWeapon(int idx, int v, bool isUpdateUI);
  // Puts on a weapon the bag holds: marked worn, moved into the storehouse and named by weapon
  // slot idx, as equipping does.
  static void wearWeaponFromBag(int idx, const MaterialRef& weapon, bool isUpdateUI);
  static int getUsedWeapon(int idx);
  static int getWeaponCount() { return static_cast<int>(m_curUsedWp.size()); }
  static void setCurUsedWeaponPosIdx(int idx);
  static int getCurUsedWeaponPosIdx() { return m_curUsedWpIdx; }
  static int getCurBattleWeaponIdx() { return getUsedWeapon(m_curUsedWpIdx); }
  static int getCurBattleWeapon_Idx() { return getCurBattleWeaponIdx(); }
  static std::shared_ptr<Weapon> getCurBattleWeapon();
  static void setCurUsedBulletNum(int idx, int n);
  static int getCurUsedBulletNum(int idx);
  static void setUsedEquip(int idx, int v);
  static int getUsedEquip(int idx);
  static std::shared_ptr<Equip> getCurUsedEquip(int idx);
  static int getCurMinAttack();
  static int getCurMaxAttack();
  static std::array<float, 3> getDefences();
  static std::array<float, 3> getEleDefence();

  // Tasks.
  static void setTask(bool isMain, int taskIdx);
  static void setCompleteTask(int idx);
  static bool isTaskComplete(int taskid);
  static int getCurMainTask() { return curActivedMainTaskIdx; }
  static std::vector<int>& getCurNormalTask() { return m_curActivedNormalTaskIdx; }
  static std::vector<int>& getAllCompleteTask() { return m_curCompleteTask; }
  // The active tasks whose goal is met, side tasks first; none when there is no such task.
  static std::optional<std::vector<int>> checkTaskComplete();
  // A child goods task whose goods are held.
  static bool checkTaskComplete(int idx);
  static bool checkTaskCanDeliver(int idx);
  static void addActiveTaskFinishNum(int taskIdx, const std::map<std::string, int>& unused = {});
  static void removeActiveTaskFinishNum(int taskIdx);
  static int getActiveTaskFinishNum(int taskIdx, const std::string& name);
  static void addKillNum(const std::string& monster, int n);
  static int getKillMonsterNum(const std::string& monster);

  // Between bag and storehouse.
  static void fillBagDataToStorehouse(bool isShowTip);
  // The toast of emptying the bag at home: an empty line, then one line per entry.
  static std::string bagListingText();
  static void removeStorehouseToBagData();

  // The player file of the slot in use. saveToFile is false (and logged) when the file or the
  // preferences could not be written; the previous save then stays as it was, and a player
  // file that cannot be written stops the save before the companions and the preferences that
  // belong with it. loadFromFile is
  // false when the slot's file is damaged: nothing is changed then and play must not start from
  // that slot; a missing or header-only file gives a new player.
  static bool saveToFile();
  static bool loadFromFile();
  // The file the record would be saved as now (header only during the prologue).
  static PlayerSaveFile buildSaveFile();
  static std::string savePath();
  static bool isMapUnlocked(const std::string& map);

  // Back to the state the process starts in (tools and tests that load more than once).
  static void resetRecord();

 private:
  static void startNewPlayer();
  // Takes the file's lists over.
  static void applyLoaded(PlayerSaveFile&& file);
  static void giveTask(bool isMain, int taskIdx, std::vector<int>& chain);
  static int heldCount(int dataId);
  static bool holdsGoods(int taskIdx);
};
