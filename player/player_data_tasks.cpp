// Task progress of the player record: giving, counting, checking and completing tasks.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/task_lookup.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::TaskData;

namespace {

// The task that introduces the bag shows the bag button and the map's arrow to it.
constexpr int kBagTask = 112;

const TaskData* taskOrLog(int taskIdx) {
  const TaskData* task = task_lookup::task(taskIdx);
  if (!task) engine::log::error("task ", taskIdx, " is not in the task table");
  return task;
}

// The HUD, the map and both objects may be absent; whatever is missing is skipped and the rest is
// still shown.
void showBagIntroduction() {
  if (GameView* hud = world_links::hud())
    if (engine::GameObject* bag = hud->m_btnBag.get()) bag->setActive(true);
  if (MapScript* map = world_links::currentMap())
    if (engine::GameObject* arrow = map->gameObject()->findChild("arrow")) arrow->setActive(true);
}

talkingDataSdk* analytics() { return talkingDataSdk::_instance(); }

bool isKillKind(const TaskData& task) {
  return task.m_type == vorn::taskTarget_Type_kill || task.m_type == vorn::taskTarget_Type_killMonsterToSomeOne;
}

// The pointer leads into m_curActiveTaskFinishDic, so it must not be kept across a call that adds
// or erases records.
const CountTypeTask* killRecord(int taskIdx) {
  for (const CountTypeTask& record : PlayerData::m_curActiveTaskFinishDic)
    if (record.m_taskIdx == taskIdx) return &record;
  return nullptr;
}

bool isActive(int idx) {
  const auto& side = PlayerData::m_curActivedNormalTaskIdx;
  return PlayerData::curActivedMainTaskIdx == idx || std::find(side.begin(), side.end(), idx) != side.end();
}

}  // namespace

// At home the storehouse is counted, elsewhere the bag alone. setCompleteTask takes goods from the
// same place, so what was counted is what is handed over.
int PlayerData::heldCount(int dataId) {
  return world_links::isInHome() ? playerMaterialManager::getMaterialNumByMaterialDataIdx(dataId)
                                 : m_bagData.numOfMaterial(dataId);
}

// A task that is unknown or asks for no goods counts as satisfied. Each material is tested by
// itself: for needs of 5 and 2, holding 5 and 1 fails at the second.
bool PlayerData::holdsGoods(int taskIdx) {
  const TaskData* task = task_lookup::task(taskIdx);
  const auto* goods = task ? task_lookup::collectData(*task) : nullptr;
  if (!goods) return true;
  for (size_t i = 0; i < goods->m_materialIdx.size(); ++i) {
    // A material without a matching amount needs 0, which any count meets.
    const int needed = i < goods->m_materialNum.size() ? goods->m_materialNum[i] : 0;
    if (heldCount(goods->m_materialIdx[i]) < needed) return false;
  }
  return true;
}

void PlayerData::setTask(bool isMain, int taskIdx) {
  std::vector<int> chain;
  giveTask(isMain, taskIdx, chain);
}

// Gives a task and then, depth first, its children, which become side tasks even under a main
// task. chain holds the ancestors now being given: with 10 leading to 11 and 11 back to 10, the
// second 10 is found in {10, 11} and refused.
void PlayerData::giveTask(bool isMain, int taskIdx, std::vector<int>& chain) {
  // Runs ahead of the completion test, so the bag button is shown even when this task is already
  // finished.
  if (taskIdx == kBagTask) showBagIntroduction();
  if (isTaskComplete(taskIdx)) return;
  const TaskData* task = taskOrLog(taskIdx);
  if (!task) return;
  // A task table whose children lead back to their parent must not give tasks forever.
  if (std::find(chain.begin(), chain.end(), taskIdx) != chain.end()) {
    engine::log::error("task ", taskIdx, " is its own descendant in the task table");
    return;
  }
  if (isMain) {
    curActivedMainTaskIdx = taskIdx;
    if (auto* sdk = analytics()) sdk->taskMainReceive(task->m_name, 1);
  } else {
    m_curActivedNormalTaskIdx.push_back(taskIdx);
    if (auto* sdk = analytics()) sdk->taskNormalReceive(task->m_name, 1);
  }
  // The count record has to exist before kills happen, since addKillNum adds to existing records
  // and creates none.
  if (isKillKind(*task)) addActiveTaskFinishNum(taskIdx);
  if (!task->m_childTaskIdxs) return;
  chain.push_back(taskIdx);
  for (int child : *task->m_childTaskIdxs) giveTask(false, child, chain);
  // Taken off again so that chain names ancestors and not every task given: one child may appear
  // under two different parents.
  chain.pop_back();
}

// Ends a task once; a second call returns at the first line. The task is marked complete before
// its successor is given, so a successor or child that leads back to it is not given again.
void PlayerData::setCompleteTask(int idx) {
  if (isTaskComplete(idx)) return;
  const TaskData* task = taskOrLog(idx);
  if (!task) return;
  m_curCompleteTask.push_back(idx);
  if (task->m_childTaskIdxs && !task->m_childTaskIdxs->empty()) {
    // Copied because the parent's own id is added; the task table must not change. The parent's
    // count record goes together with those of its children.
    std::vector<int> ended = *task->m_childTaskIdxs;
    ended.push_back(idx);
    std::erase_if(m_curActiveTaskFinishDic, [&](const CountTypeTask& record) {
      return std::find(ended.begin(), ended.end(), record.m_taskIdx) != ended.end();
    });
  }
  if (task->isMianTask()) {
    if (auto* sdk = analytics()) sdk->taskMainEnd(task->m_name, 1);
    // A negative m_nextTask ends the line of main tasks, and -1 is what checkTaskComplete and
    // checkTaskCanDeliver read as no task.
    if (task->m_nextTask >= 0)
      setTask(true, task->m_nextTask);
    else
      curActivedMainTaskIdx = -1;
  } else {
    if (auto* sdk = analytics()) sdk->taskNormalEnd(task->m_name, 1);
    if (task->m_nextTask >= 0) {
      setTask(false, task->m_nextTask);
      // The focus moves along to the successor, so the player keeps following the same line of
      // tasks.
      if (m_curFocusNormalTaskIdx == idx) m_curFocusNormalTaskIdx = task->m_nextTask;
    }
    // Searched after setTask, which may append to this vector and so invalidate an iterator taken
    // earlier.
    auto it = std::find(m_curActivedNormalTaskIdx.begin(), m_curActivedNormalTaskIdx.end(), idx);
    if (it != m_curActivedNormalTaskIdx.end()) m_curActivedNormalTaskIdx.erase(it);
  }
  if (task->m_type == vorn::taskTarget_Type_sendGoodsToSomeOne) {
    if (const auto* goods = task_lookup::collectData(*task)) {
      const bool home = world_links::isInHome();
      // Stops at the shorter list: a material without an amount takes nothing, in line with the 0
      // that holdsGoods assumes.
      for (size_t i = 0; i < goods->m_materialIdx.size() && i < goods->m_materialNum.size(); ++i) {
        if (home)
          playerMaterialManager::RemoveMaterialByDataIdx(goods->m_materialIdx[i], goods->m_materialNum[i]);
        else
          m_bagData.removeMateriaByData(goods->m_materialIdx[i], goods->m_materialNum[i]);
      }
    }
  }
  player_broadcasts::taskChanged(idx);
}

bool PlayerData::isTaskComplete(int taskid) {
  return std::find(m_curCompleteTask.begin(), m_curCompleteTask.end(), taskid) != m_curCompleteTask.end();
}

// Reports tasks that are met but does not complete them. Side tasks come first and the main task
// last; when none is met the result is nullopt, not an empty list.
std::optional<std::vector<int>> PlayerData::checkTaskComplete() {
  std::vector<int> candidates = m_curActivedNormalTaskIdx;
  if (curActivedMainTaskIdx != -1) candidates.push_back(curActivedMainTaskIdx);
  std::vector<int> met;
  for (int idx : candidates) {
    const TaskData* task = task_lookup::task(idx);
    if (!task) continue;
    bool done = false;
    if (task->m_type == vorn::taskTarget_Type_collectOrProduct) {
      done = task->isChildTask() || holdsGoods(idx);
    } else if (task->m_type == vorn::taskTarget_Type_kill) {
      // A kill task with m_data is judged by the record of the task named there, otherwise by its
      // own.
      const int owner = task->m_data ? task->m_data->m_taskId : idx;
      done = std::all_of(m_curActiveTaskFinishDic.begin(), m_curActiveTaskFinishDic.end(), [owner](const CountTypeTask& r) {
        return r.m_taskIdx != owner || r.isTaskCompleted();
      });
    }
    if (done) met.push_back(idx);
  }
  if (met.empty()) return std::nullopt;
  return met;
}

// Answers for child collect tasks alone, and counts their goods; any other task gives false.
bool PlayerData::checkTaskComplete(int idx) {
  const TaskData* task = task_lookup::task(idx);
  return task && task->isChildTask() && task->m_type == vorn::taskTarget_Type_collectOrProduct && holdsGoods(idx);
}

bool PlayerData::checkTaskCanDeliver(int idx) {
  if (idx == -1 || !isActive(idx)) return false;
  const TaskData* task = task_lookup::task(idx);
  // A range test on the enumeration: it relies on the delivery kinds lying side by side, so a new
  // value placed between these two would count as deliverable.
  if (!task || task->m_type < vorn::taskTarget_Type_sendGoodsToSomeOne ||
      task->m_type > vorn::taskTarget_Type_killMonsterToSomeOne)
    return false;
  if (task->m_type == vorn::taskTarget_Type_killMonsterToSomeOne) {
    const CountTypeTask* record = killRecord(idx);
    if (record && !record->isTaskCompleted()) return false;
  }
  if (task->m_type == vorn::taskTarget_Type_sendGoodsToSomeOne && !holdsGoods(idx)) return false;
  // A positive answer is also broadcast, so this is more than a plain query.
  player_broadcasts::taskChanged(-1);
  return true;
}

// Does nothing when a record exists, so progress is not reset and there is one record to a task.
// The map argument is not used.
void PlayerData::addActiveTaskFinishNum(int taskIdx, const std::map<std::string, int>&) {
  if (!killRecord(taskIdx)) m_curActiveTaskFinishDic.emplace_back(taskIdx);
}

void PlayerData::removeActiveTaskFinishNum(int taskIdx) {
  auto it = std::find_if(m_curActiveTaskFinishDic.begin(), m_curActiveTaskFinishDic.end(),
                         [taskIdx](const CountTypeTask& r) { return r.m_taskIdx == taskIdx; });
  if (it != m_curActiveTaskFinishDic.end()) m_curActiveTaskFinishDic.erase(it);
}

// A monster's position in m_killMonster is the index of its counter: with the list {a, b}, asking
// for b reads value 1. An unlisted name or a task without a record gives 0.
int PlayerData::getActiveTaskFinishNum(int taskIdx, const std::string& name) {
  const CountTypeTask* record = killRecord(taskIdx);
  const auto* kill = task_lookup::killData(taskIdx);
  if (!record || !kill) return 0;
  auto it = std::find(kill->m_killMonster.begin(), kill->m_killMonster.end(), name);
  if (it == kill->m_killMonster.end()) return 0;
  return record->getValue(static_cast<int>(it - kill->m_killMonster.begin()));
}

// Adds to the overall tally first, then to every active record whose task lists the monster, so
// one kill can advance several tasks.
void PlayerData::addKillNum(const std::string& monster, int n) {
  m_killEnemyNum[monster] += n;
  for (CountTypeTask& record : m_curActiveTaskFinishDic) {
    const auto* kill = task_lookup::killData(record.m_taskIdx);
    if (!kill) continue;
    auto it = std::find(kill->m_killMonster.begin(), kill->m_killMonster.end(), monster);
    if (it != kill->m_killMonster.end()) record.addValue(static_cast<int>(it - kill->m_killMonster.begin()), n);
  }
  player_broadcasts::taskChanged(-1);
}

// Uses find because operator[] would add an entry for a monster that was merely asked about.
int PlayerData::getKillMonsterNum(const std::string& monster) {
  auto it = m_killEnemyNum.find(monster);
  return it == m_killEnemyNum.end() ? 0 : it->second;
}
