/*
 * Keeps a companion's HP, power, worn items and likability, and works out from them how hard it
 * strikes and what its armour stops. The methods that read or change the saved part reach it
 * through record(), which claims a file name and loads or builds the record the first time it is
 * needed. Changes then stay in memory until saveToFile writes them. Gains and losses of likability
 * meet in gainLikability, after which CheckLikeTask sees whether the next task is due. The level
 * itself moves up in addLikabilityLevel, separately from the likability.
 */
#include "combat/teammates/teammate_data.hpp"

#include <algorithm>
#include <filesystem>
#include <map>

#include "combat/teammates/teammate_file.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/kept_aside.hpp"
#include "engine/core/log.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "player/item_attr.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "world/control/game_control.hpp"
#include "world/story/task_trigger.hpp"
#include "world/triggers/game_event_trigger.hpp"

ENGINE_COMPONENT(TeammateData)

namespace {

using vorn::Common::EquipData;
using vorn::Common::GameData;
using vorn::Common::WeaponData;

constexpr float kTipSeconds = 3;

// Which live companion reads and writes each companion file: two companions never share one.
std::map<std::string, engine::Ref<TeammateData>>& fileOwners() {
  // Built on first use, so it is ready whatever the order in which other static objects are made.
  // An entry whose reference is empty counts as free in claimFileName.
  static std::map<std::string, engine::Ref<TeammateData>> owners;
  return owners;
}

// Null both for an id the item table does not know and for an item that is not a weapon, so one
// test by the caller covers both.
std::shared_ptr<WeaponData> weaponRecord(int dataId) {
  if (!GameData::m_materialData.contains(dataId)) return nullptr;
  return std::dynamic_pointer_cast<WeaponData>(*GameData::m_materialData.find(dataId));
}

// Goes from the id of one item in the storehouse to the data of its kind. A negative id gives null
// before the storehouse is asked, so empty slots need no test by the callers.
template <class Record>
std::shared_ptr<Record> instanceRecord(int instanceId) {
  if (instanceId < 0) return nullptr;
  MaterialRef instance = playerMaterialManager::getMaterialById(instanceId);
  return instance ? instance->getMaterialData<Record>() : nullptr;
}

// The likability each of the first three levels must reach for its task, and where the fourth ends.
constexpr float kThresholds[] = {50, 100, 200};

// Turns a level into its place from 0 to 3, which indexes both kThresholds and the trigger's
// tasks: LikabilityLevel_3, whose value is 100, gives 2. A value outside the enum gives 3, which
// CheckLikeTask handles as the top level before it touches the three thresholds.
int levelIndex(vorn::LikabilityLevel level) {
  switch (level) {
    case vorn::LikabilityLevel_1: return 0;
    case vorn::LikabilityLevel_2: return 1;
    case vorn::LikabilityLevel_3: return 2;
    case vorn::LikabilityLevel_4: return 3;
  }
  return 3;
}

}  // namespace

void TeammateData::hideChatItem() {
  if (m_chatItem) m_chatItem->setActive(false);
}

void TeammateData::releaseFileName() {
  auto& owners = fileOwners();
  // Erases the entry only while it still points at this companion. A newer one may have taken the
  // name over while this one waited to be destroyed, and that claim has to survive.
  if (auto it = owners.find(m_fileName); it != owners.end() && it->second.get() == this) owners.erase(it);
}

TeammateLogic* TeammateData::logic() {
  // Looked up once and kept; a lookup that finds nothing is tried again at the next call.
  if (!m_teamLogic) m_teamLogic = gameObject()->getComponent<TeammateLogic>();
  return m_teamLogic.get();
}

TaskTrigger* TeammateData::taskTrigger() const { return gameObject()->getComponent<TaskTrigger>(); }

// The order matters: loading builds its path from the claimed name, and the bars show the loaded
// record.
void TeammateData::InitBaseData() {
  claimFileName();
  loadDataFromFile();
  refreshBars();
}

void TeammateData::claimFileName() {
  // Cleared first, so that each early return below leaves the companion without a name, which
  // filePath answers with an empty path.
  m_fileName.clear();
  TeammateLogic* tl = logic();
  const std::string prefab = tl ? tl->m_prefabName : std::string();
  const std::string name = TeammateFile::fileName(prefab);
  if (prefab.empty()) {
    // A companion placed on a map, of no template of its own: it keeps nothing between runs.
    engine::log::info("companion ", gameObject()->name(), " has no template path; it keeps no file");
    return;
  }
  if (name.empty()) {
    engine::log::error("companion ", prefab, ": its template path names no file of its own; it is not saved");
    return;
  }
  auto& owners = fileOwners();
  // A companion on its way out (replaced in the roster by a newer one) gives its file up.
  if (const auto it = owners.find(name);
      it != owners.end() && it->second && it->second.get() != this && !it->second->gameObject()->isDestroyQueued()) {
    const TeammateLogic* other = it->second->m_teamLogic.get();
    engine::log::error("companion ", prefab, ": its file ", name, " belongs to ", other ? other->m_prefabName : "another companion",
                       " already; it is not saved");
    return;
  }
  // Also replaces the entry of a companion that is gone or queued for destruction. When that one
  // is destroyed, releaseFileName finds a different owner and leaves this entry alone.
  owners[name] = this;
  m_fileName = name;
}

// Starts at full HP and power, with today as the last gift day. Asked for a weapon, it also puts
// one into the player's storehouse, so such a call changes more than the record it returns and
// must not be repeated for one recruit.
TeammateSerizlizaData TeammateData::newRecord(bool withWeapon) const {
  TeammateSerizlizaData r;
  r.m_curHp = m_baseHp;
  r.m_curPower = m_basePower;
  r.m_lastRewardDay = TimeUnit::getSurviverDay();
  if (!withWeapon) return r;
  MaterialRef weapon = playerMaterialManager::createMaterial(m_baseWeapon);
  ItemAttr* wear = weapon ? weapon->wear() : nullptr;
  // Covers both a weapon that could not be created and an item that cannot be worn; the record
  // then keeps its default weapon id.
  if (!wear) {
    engine::log::error("companion ", gameObject()->name(), ": its base weapon ", m_baseWeapon, " is not a weapon of the item table");
    return r;
  }
  wear->m_isUsed = true;
  weapon->m_num = 1;
  playerMaterialManager::AddMaterial(weapon);
  // The id of this one storehouse item, not the data id in m_baseWeapon: getCurrAtk and getAttack
  // look it up in the storehouse.
  r.m_curUsedWeaponIdx = weapon->m_idx;
  return r;
}

// The storehouse instance of the base weapon is made once, as the companion joins the roster
// during play. A temporary companion, or a recruited one starting without a usable file, holds
// none and strikes with its base weapon's record: each start would otherwise leave another
// orphan weapon in the storehouse.
void TeammateData::loadDataFromFile() {
  TeammateLogic* tl = logic();
  const GameControl* gc = GameControl::s_Instance();
  // True only when the game is running and the roster holds this very object under its template
  // path. A second object of the same template, with the roster entry pointing elsewhere, does not
  // count and gets no weapon.
  const bool recruiting = tl && gc && gc->m_gameState == Game_State_runing &&
                          TeammateManager::Instance().m_tls.contains(tl->m_prefabName) &&
                          TeammateManager::Instance().m_tls.find(tl->m_prefabName)->get() == tl;
  // Either no name was claimed or no save slot is set; the record then lives in memory alone.
  if (filePath().empty()) {
    m_serializData = newRecord(recruiting);
    return;
  }
  const std::filesystem::path file = filePath();
  TeammateFile::Loaded loaded = TeammateFile::load(file);
  switch (loaded.status) {
    case TeammateFile::Loaded::Status::Read:
      m_serializData = std::move(loaded.record);
      return;
    case TeammateFile::Loaded::Status::Missing:
      m_serializData = newRecord(recruiting);
      return;
    case TeammateFile::Loaded::Status::Damaged: {
      // Tries to move the bad file out of the way before the fresh record exists, so that a later
      // save does not write over what was in it.
      const auto aside = engine::files::keepAside(file);
      engine::log::error("the companion file ", file.string(), " is damaged (", loaded.error, "); ",
                         aside ? "kept as " + aside->string() : std::string("it could not be moved aside"),
                         "; the companion starts afresh");
      m_serializData = newRecord(false);
      return;
    }
  }
}

TeammateSerizlizaData& TeammateData::record() {
  // Each branch of loadDataFromFile fills m_serializData, so the dereference below holds. Once it
  // is filled, start() skips InitBaseData, and a recruit asked early is not given a second weapon.
  if (!m_serializData) {
    claimFileName();
    loadDataFromFile();
  }
  return *m_serializData;
}

bool TeammateData::saveToFile() {
  TeammateSerizlizaData& r = record();
  // A gift day of 0 counts as not set and becomes today, also in memory and even when there is no
  // file to write.
  if (r.m_lastRewardDay == 0) r.m_lastRewardDay = TimeUnit::getSurviverDay();
  const std::filesystem::path file = filePath();
  if (file.empty()) return false;
  return TeammateFile::save(file, r);
}

// Outside a save slot (a tool, a test scene) a companion keeps its state in memory only.
std::filesystem::path TeammateData::filePath() const {
  if (m_fileName.empty() || vorn::Global::mCurSavePath.empty()) return {};
  return std::filesystem::path(vorn::Global::mCurSavePath) / m_fileName;
}

int TeammateData::getCurHp() { return record().m_curHp; }
int TeammateData::getCurPower() { return record().m_curPower; }

bool TeammateData::gainLikability(float gain) {
  // The floor is tested before the change, not after. At level 2, with its floor of 50, a
  // likability of 52 losing 5 falls to 47, and only the next loss is refused. Gains pass at any
  // value; the upper limits are left to CheckLikeTask, so callers run it after a change.
  if (gain < 0 && m_likability < static_cast<float>(m_likabilityLevel)) return false;
  m_likability += gain;
  return true;
}

// The companion says it itself, over its own head: one complaint at a time, and none while it is
// away from the map (a hidden bubble would never run out and silence it for good).
void TeammateData::showTip(const char* key, int cur, int max) {
  if ((max == 0 ? 0 : cur / max) > 0) return;
  if (m_tipBubble || !gameObject()->activeInHierarchy()) return;
  GameControl* gc = GameControl::s_Instance();
  TalkOverHead* talk = gc ? gc->showSpeechBubble(gameObject(), GameData::getMsgBykeyStr(key), kTipSeconds, true) : nullptr;
  // Remembered only when a bubble was made, so a failed attempt does not silence the next one.
  if (talk) m_tipBubble = talk->gameObject();
}

void TeammateData::refreshBars() {
  if (TeammateLogic* tl = logic()) {
    tl->updateHP();
    tl->updatePower();
  }
}

void TeammateData::addCurHp(int num) {
  TeammateSerizlizaData& r = record();
  r.m_curHp += num;
  // Counts the amount given, not what fits: 40 points for a companion 10 short of full earn
  // likability for 40. The limit to the range from 0 to m_baseHp comes after this, so that the tip
  // and the bar see the final value.
  if (num > 0 && gainLikability(m_perHpLikeAdd * static_cast<float>(num))) CheckLikeTask();
  r.m_curHp = std::max(0, std::min(r.m_curHp, m_baseHp));
  showTip("key_teammeat_hptips", r.m_curHp, m_baseHp);
  if (TeammateLogic* tl = logic()) tl->updateHP();
}

void TeammateData::addCurPower(int num) {
  TeammateSerizlizaData& r = record();
  r.m_curPower += num;
  if (num > 0 && gainLikability(m_perPowerLikeAdd * static_cast<float>(num))) CheckLikeTask();
  r.m_curPower = std::min(r.m_curPower, m_basePower);
  // Each call that ends at zero or below costs 5 likability, also when the power was 0 before,
  // unless gainLikability refuses the loss. Power 3 with a cost of 10 comes to -7 and is stored as
  // 0.
  if (r.m_curPower <= 0) {
    r.m_curPower = 0;
    if (gainLikability(-5)) CheckLikeTask();
  }
  showTip("key_teammeat_powertips", r.m_curPower, m_basePower);
  if (TeammateLogic* tl = logic()) tl->updatePower();
}

void TeammateData::setDamage(float d) {
  TeammateSerizlizaData& r = record();
  // The cast cuts the fraction off: 7.9 takes 7 points and 0.9 takes none. Only the record
  // changes; TeammateLogic updates the bar and checks for defeat once its damage is in.
  r.m_curHp = std::max(0, r.m_curHp - static_cast<int>(d));
}

int TeammateData::getLastGetRewaedDay() { return record().m_lastRewardDay; }
void TeammateData::setLastGetRewardDay(int val) { record().m_lastRewardDay = val; }
int TeammateData::getCurUsedWeaponIdx() { return record().m_curUsedWeaponIdx; }
void TeammateData::setCurUsedWeaon(int idxs) { record().m_curUsedWeaponIdx = idxs; }

int TeammateData::getCurUsedEquipIdx(int index) {
  const auto& slots = record().m_curUsedEquip;
  // An index outside the slots gives -1, which instanceRecord in turn treats as no item.
  return index >= 0 && static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)] : -1;
}

void TeammateData::setCurUsedEquipIdx(int v, int idx) {
  auto& slots = record().m_curUsedEquip;
  // Here v is the slot and idx the item put into it. A companion that may not wear equipment, or a
  // slot that does not exist, leaves the record as it was, without a message.
  if (!m_canUseEquip || v < 0 || static_cast<std::size_t>(v) >= slots.size()) return;
  slots[static_cast<std::size_t>(v)] = idx;
}

bool TeammateData::canUseWeapon(int id) const {
  return std::find(m_weaponIdxs.begin(), m_weaponIdxs.end(), id) != m_weaponIdxs.end();
}

// Looks only at the weapon held in the storehouse and gives 0 without one; the fallback to the
// base weapon belongs to getAttack.
int TeammateData::getCurrAtk() {
  const auto w = instanceRecord<WeaponData>(record().m_curUsedWeaponIdx);
  return w ? w->m_maxAtk : 0;
}

// Sums each kind of defence over the worn items and then adds the companion's own. Items that
// lower a defence are passed over: 4 and -2 on a base of 3 make 7, not 5.
TripleValues TeammateData::getCurrDef() {
  TripleValues r{};
  for (int id : record().m_curUsedEquip)
    if (const auto d = instanceRecord<EquipData>(id))
      for (int i = 0; i < 3; ++i)
        if (d->getDefense(i) > 0) r[static_cast<std::size_t>(i)] += static_cast<float>(d->getDefense(i));
  for (std::size_t i = 0; i < 3; ++i) r[i] += m_baseDefences[i];
  return r;
}

TripleValues TeammateData::getCurEleDef() {
  TripleValues r{};
  // Raises by a fifth what the items give, but not the companion's own value: 10 from an item and
  // 5 of its own make 17, not 18.
  const float healthy = PlayerData::m_isHealth ? 1.2f : 1;
  for (int id : record().m_curUsedEquip)
    if (const auto d = instanceRecord<EquipData>(id))
      for (int i = 0; i < 3; ++i)
        if (d->getKangxingDef(i) > 0) r[static_cast<std::size_t>(i)] += d->getKangxingDef(i) * healthy;
  for (std::size_t i = 0; i < 3; ++i) r[i] += m_baseEleDefence[i];
  return r;
}

// The reference leads to a member that the next call fills again, so a caller that keeps the
// attack has to copy it. The held weapon counts only while this is the companion in use;
// otherwise, or when it holds none, the base weapon's record is used.
const AttackAttribute& TeammateData::getAttack() {
  if (!att) {
    att.emplace();
    // What the caller gets when the first call finds no weapon at all.
    att->m_AttackType = static_cast<vorn::attack_type>(-1);
  }
  std::shared_ptr<WeaponData> w;
  // The second test of logic() is needed because with no companion in use and no logic component
  // both sides could be null and compare equal.
  if (TeammateManager::Instance().currentUsedTeammate() == logic() && logic()) w = instanceRecord<WeaponData>(record().m_curUsedWeaponIdx);
  if (!w) w = weaponRecord(m_baseWeapon);
  if (!w) {
    engine::log::error("companion ", gameObject()->name(), ": its base weapon ", m_baseWeapon, " is not a weapon of the item table");
    return *att;
  }
  att->m_BaseDamage = static_cast<float>(w->m_maxAtk);
  att->m_ElementDamage = {static_cast<float>(w->getKangxingAtk(0)), static_cast<float>(w->getKangxingAtk(1)),
                          static_cast<float>(w->getKangxingAtk(2))};
  att->m_AttackType = w->m_atkType;
  return *att;
}

void TeammateData::changeLikability(float num) {
  gainLikability(num);
  CheckLikeTask();
}

void TeammateData::OnFrameChoose(int, int fid) {
  // Only an fid of 2 earns the bonus, whatever the first argument. It is then spent until
  // resetTalkAddLikalibility allows it again, so repeating the talk gains nothing.
  if (fid != 2 || !m_canAddByTalk) return;
  if (gainLikability(m_perTalkLikeAdd)) CheckLikeTask();
  m_canAddByTalk = false;
}

// Compares the likability with the threshold of the present level and announces that level's task
// once it is reached. At level 2, 98 plus 5 makes 103 and announces the second task; the next
// check that finds this task running sets the value back to 100. The level is not raised here.
void TeammateData::CheckLikeTask() {
  const int level = levelIndex(m_likabilityLevel);
  if (level >= 3) {
    // At the top level each check sets the value to 200, so neither gains nor losses last.
    m_likability = 200;
    return;
  }
  TaskTrigger* trigger = taskTrigger();
  if (!trigger) return;
  const float threshold = kThresholds[level];
  if (m_likability < threshold) return;
  // The task list comes from the trigger and may be shorter than the three levels that need a
  // task.
  if (static_cast<std::size_t>(level) >= trigger->m_taskDatas.size()) {
    engine::log::error("companion ", gameObject()->name(), ": its task trigger has no task for likability ", threshold);
    return;
  }
  const int task = trigger->m_taskDatas[static_cast<std::size_t>(level)].m_taskId;
  const auto& running = PlayerData::m_curActivedNormalTaskIdx;
  // The task is under way: what was gained beyond the threshold is dropped, and no second event
  // goes out.
  if (std::find(running.begin(), running.end(), task) != running.end()) {
    m_likability = threshold;
    return;
  }
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_DistanceEvent,
                                   vorn::DataBundle::getDefaultBundle()
                                       ->setValue("active", true)
                                       ->setValue("type", GameEvent_Trigger_task)
                                       ->setValue("TaskTrigger", trigger));
}

void TeammateData::addLikabilityLevel() {
  // Steps from name to name because the values are 0, 50, 100 and 200, not consecutive. The
  // likability is left as it is; if it lies below the new floor, losses are refused until gains
  // have carried it there.
  switch (m_likabilityLevel) {
    case vorn::LikabilityLevel_1: m_likabilityLevel = vorn::LikabilityLevel_2; break;
    case vorn::LikabilityLevel_2: m_likabilityLevel = vorn::LikabilityLevel_3; break;
    case vorn::LikabilityLevel_3: m_likabilityLevel = vorn::LikabilityLevel_4; break;
    case vorn::LikabilityLevel_4: break;
  }
}

// Called by a timer. Going through addCurPower means that a tick can also bring a complaint and,
// at zero, the loss of likability.
void TeammateData::PowerCost(TimeCounter&) { addCurPower(-m_powerCost); }
void TeammateData::HPCost(TimeCounter&) {}
void TeammateData::resetTalkAddLikalibility(TimeCounter&) { m_canAddByTalk = true; }

// Lists the configuration only; the likability, its level, the record and the timers are state and
// stay out.
void TeammateData::reflect(engine::Fields<TeammateData>& f) {
  f.inherit<BaseScript>()
      .add("m_baseHp", &TeammateData::m_baseHp)
      .add("m_basePower", &TeammateData::m_basePower)
      .add("m_hpCost", &TeammateData::m_hpCost)
      .add("m_powerCost", &TeammateData::m_powerCost)
      .add("m_desc", &TeammateData::m_desc)
      .add("m_baseWeapon", &TeammateData::m_baseWeapon)
      .add("m_baseDefences", &TeammateData::m_baseDefences)
      .add("m_baseEleDefence", &TeammateData::m_baseEleDefence)
      .add("m_canUseEquip", &TeammateData::m_canUseEquip)
      .add("m_weaponIdxs", &TeammateData::m_weaponIdxs)
      .add("m_perHpLikeAdd", &TeammateData::m_perHpLikeAdd)
      .add("m_perPowerLikeAdd", &TeammateData::m_perPowerLikeAdd)
      .add("m_perTalkLikeAdd", &TeammateData::m_perTalkLikeAdd)
      .add("m_attackDelta", &TeammateData::m_attackDelta)
      .add("m_attackDistance", &TeammateData::m_attackDistance)
      .add("m_unBattleDistance", &TeammateData::m_unBattleDistance)
      .add("m_RewardChatCinemaId", &TeammateData::m_RewardChatCinemaId)
      .add("m_noRewardChatCinemaId", &TeammateData::m_noRewardChatCinemaId)
      .add("m_onTaskChatCinemaId", &TeammateData::m_onTaskChatCinemaId)
      .add("m_beginTalkByTaskId", &TeammateData::m_beginTalkByTaskId)
      .add("m_endTalkByTaskId", &TeammateData::m_endTalkByTaskId)
      .add("m_rewardItem", &TeammateData::m_rewardItem)
      .add("m_chatItem", &TeammateData::m_chatItem)
      .add("limitHpValue", &TeammateData::limitHpValue)
      .add("limitPwValue", &TeammateData::limitPwValue)
      .add("cinemaHp", &TeammateData::cinemaHp)
      .add("cinemaPw", &TeammateData::cinemaPw)
      .add("limitLikVal", &TeammateData::limitLikVal)
      .add("m_canWeapon", &TeammateData::m_canWeapon);
}
