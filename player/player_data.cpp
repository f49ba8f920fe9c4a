/*
 * Keeps the player's tutorial bits, vitals and workbench levels, and starts or resets the whole
 * record. Two looping counters drain the vitals: PowerCost lowers power each round and, once power
 * would fall below 0, starts HPCost, which lowers HP until a later PowerCost round finds enough
 * power and stops it. init fills the vitals and starts the power drain; resetRecord takes both
 * counters down first. The add and drain methods store the new value before they broadcast it.
 */
#include "player/player_data.hpp"

#include "engine/core/log.hpp"
#include "framework/core/global.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_material_manager.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "framework/clock/time_unit.hpp"

using vorn::Global;

namespace {

constexpr int kTopBenchLevel = 2;

// The mask keeps the shift count within 0 to 31, the valid range for a 32-bit int; tid 3 gives 1
// << 3 = 8.
int teachBit(teachIdx tid) { return 1 << (static_cast<int>(tid) & 31); }

bool validBench(ControlBench_type cp) {
  if (cp >= 0 && cp < static_cast<int>(PlayerData::WorkBenchLevel.size())) return true;
  engine::log::error("no workbench ", static_cast<int>(cp));
  return false;
}

// The death panel and the end of every debuff, when the HUD and the character exist.
void onDeath() {
  if (GameView* hud = world_links::hud()) hud->ShowRoleDiedPancel();
  world_links::links().clearCharacterDebuffs();
}

// Attaches the callback before the clock gets the counter. The caller keeps the returned
// reference, which unregister needs to remove the counter later.
TimeCounterRef loopingCounter(float seconds, void (*onEnd)(TimeCounter&)) {
  auto counter = std::make_shared<TimeCounter>(seconds);
  counter->Loop(true);
  counter->mEndCallBack.add(onEnd);
  if (TimeUnit* clock = TimeUnit::s_Instance())
    clock->addTimeCount(counter);
  else
    engine::log::error("no game clock to run the drain timer");
  return counter;
}

// Takes a reference so that it can clear the caller's member: addPowerCounter and PowerCost start
// a new counter only when that member is null.
void unregister(TimeCounterRef& counter) {
  if (!counter) return;
  if (TimeUnit* clock = TimeUnit::s_Instance()) clock->removeTimeCount(counter);
  counter.reset();
}

}  // namespace

void PlayerData::completeTeach(teachIdx tid) {
  if (tid < 0) return;
  world_links::links().tellGuide(tid);
  m_teachedValue |= teachBit(tid);
}

bool PlayerData::isTeachComplete(teachIdx tid) { return (m_teachedValue & teachBit(tid)) != 0; }

void PlayerData::removetTeach(teachIdx tid) { m_teachedValue &= ~teachBit(tid); }

void PlayerData::addCurHp(int num) {
  // Comes before the tutorial check, so a hit still shows on the HUD when HP is then held.
  if (num < 0)
    if (GameView* hud = world_links::hud()) hud->showDamageEffect();
  // Below half HP the tutorial holds HP where it is, healing included.
  if (Global::m_isInTeach && m_curHp < m_Hp / 2) return;
  // With a maximum of 300, healing 20 at 290 gives 310, cut to 300; losing 30 at 10 gives -20,
  // which becomes 0 and counts as death.
  m_curHp += static_cast<float>(num);
  if (m_curHp >= m_Hp) m_curHp = m_Hp;
  if (m_curHp <= 0) {
    m_curHp = 0;
    onDeath();
  }
  player_broadcasts::playerDataChanged(player_broadcasts::kHpChanged);
}

void PlayerData::setPower(int num) {
  m_curPower = std::min(static_cast<float>(num), m_power);
  player_broadcasts::playerDataChanged(player_broadcasts::kPowerChanged);
}

void PlayerData::addCurPower(int num) {
  m_curPower = std::min(m_curPower + static_cast<float>(num), m_power);
  player_broadcasts::playerDataChanged(player_broadcasts::kPowerChanged);
}

// An unknown bench is logged and reads as level 0, the same as a built one.
int PlayerData::getWorkBenchLevel(ControlBench_type cp) { return validBench(cp) ? WorkBenchLevel[cp] : 0; }

void PlayerData::setWorkBenchLevel(ControlBench_type cp, int level) {
  if (validBench(cp)) WorkBenchLevel[cp] = level;
}

void PlayerData::upgradeWorkBench(ControlBench_type cp) {
  if (!validBench(cp)) return;
  const int level = WorkBenchLevel[cp];
  // The workbench data holds three levels (0 to 2); a bench at the top has nowhere to go.
  if (level >= kTopBenchLevel) return;
  WorkBenchLevel[cp] = level + 1;
  // Level 0 is a built bench (a new player starts with all four there); only a bench that was
  // not built yet (-1) is announced as built: its site turns into the bench and it speaks.
  if (level == -1) player_broadcasts::benchBuilt(cp);
}

void PlayerData::init() {
  WorkBenchLevel.fill(0);
  m_bagData.Slots(10);
  curActivedMainTaskIdx = -1;
  m_curHp = m_Hp;
  m_curPower = m_power;
  m_Goodreputation = 0;
  m_Badreputation = 0;
  m_curUnlockMap.push_back(kFirstMap);
  addPowerCounter();
  m_isNewPlayer = true;
  saveToFile();
}

void PlayerData::addPowerCounter() {
  // A second counter would drain power twice per period, so one that is already held is kept.
  if (m_powerCostTimeCounter) return;
  m_powerCostTimeCounter = loopingCounter(Global::m_powerRate, &PlayerData::PowerCost);
}

void PlayerData::PowerCost(TimeCounter&) {
  // A new player's main task id is -1, so the drain counter runs but costs nothing until a task id
  // above 0 is active.
  if (world_links::isInHome() || Global::m_isInTeach || curActivedMainTaskIdx <= 0) return;
  m_curPower -= m_isPiLao ? Global::m_noHealthCostPower : Global::m_pwoerCostPerRate;
  // Reaching exactly 0 does not start the HP drain. With a cost of 2, power 2 drops to 0 and takes
  // the else branch; the next round gives -2, stores 0 and starts it.
  if (m_curPower < 0) {
    m_curPower = 0;
    // Power can stay at 0 for many rounds; the check keeps them from stacking HP counters.
    if (!m_hpCostTimeCounter) m_hpCostTimeCounter = loopingCounter(Global::m_hpRate, &PlayerData::HPCost);
  } else {
    // Refilling power does not stop the HP drain at once; it ends here, on the next round that
    // leaves power at 0 or more.
    unregister(m_hpCostTimeCounter);
  }
  player_broadcasts::playerDataChanged(player_broadcasts::kPowerChanged);
}

void PlayerData::HPCost(TimeCounter&) {
  if (world_links::isInHome() || Global::m_isInTeach) return;
  m_curHp -= Global::m_hpCostPerRate;
  if (m_curHp <= 0) {
    m_curHp = 0;
    if (talkingDataSdk* analytics = talkingDataSdk::_instance()) analytics->deadNum(1);
    onDeath();
  }
  player_broadcasts::playerDataChanged(player_broadcasts::kHpChanged);
}

bool PlayerData::isMapUnlocked(const std::string& map) {
  return std::find(m_curUnlockMap.begin(), m_curUnlockMap.end(), map) != m_curUnlockMap.end();
}

// The values repeat the initialisers in the class, so a new field needs its starting value in both
// places.
void PlayerData::resetRecord() {
  // Removes the counters from the clock as well as from the members, so a later addPowerCounter
  // can start a fresh one.
  unregister(m_powerCostTimeCounter);
  unregister(m_hpCostTimeCounter);
  m_teachedValue = 0;
  isShared = isPingLun = false;
  WorkBenchLevel.fill(0);
  m_curUsedWp.fill(-1);
  m_curUsedBullet.fill(-1);
  m_curUsedBulletNum.fill(0);
  m_curUsedWpIdx = -1;
  m_curUsedEquip.fill(-1);
  m_curUnlockMap.clear();
  m_lastUnLockMap.clear();
  m_teammates.clear();
  m_bagData = BagData{};
  m_curCompleteTask.clear();
  curActivedMainTaskIdx = -1;
  m_curActivedNormalTaskIdx.clear();
  m_curFocusNormalTaskIdx = -1;
  m_curActiveTaskFinishDic.clear();
  m_killEnemyNum.clear();
  m_curQuickUseItem = -1;
  m_Hp = 300;
  m_power = 200;
  // Only the maxima are restored here; init later raises the current values to them.
  m_curHp = m_curPower = 0;
  m_isPiLao = false;
  m_lastSleepTime = 0;
  m_lastSleepNum = 0;
  m_isHealth = false;
  m_curMakeFoodTime_zaotai = m_curMakeFoodTime_gongzuo = 0;
  m_foodId_zaotai = m_finFoodNum_zaotai = m_mainFoodNum_zaotai = m_lastFinTime_zaotai = -1;
  m_foodId_gongzuo = m_finFoodNum_gongzuo = m_mainFoodNum_gongzuo = m_lastFinTime_gongzuo = -1;
  m_watchNum = 0;
  m_lastWatchTime = DateTime{1, 1, 1};
  m_isNewPlayer = true;
  m_gold = ShopIndex = m_Goodreputation = m_Badreputation = m_gameTime = 0;
  playerMaterialManager::reset();
}
