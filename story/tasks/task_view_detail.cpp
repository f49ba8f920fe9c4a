// The task screen's detail panel: the selected task's name and description, its targets with
// the progress made (kills counted for it, goods held in the storehouse at home and in the bag
// elsewhere) and its first four rewards. A completed task shows its name and description only.
#include <algorithm>
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/task_type_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/world_links.hpp"
#include "story/tasks/task_item_card.hpp"
#include "story/tasks/task_records.hpp"
#include "story/tasks/task_view.hpp"

using engine::GameObject;
using vorn::Common::GameData;
using vorn::Common::TaskData;

namespace {

constexpr size_t kKillLines = 4;  // the target block's first children
// Path below m_rewardBg to the node whose children are the reward cells.
constexpr const char* kRewardCells = "reward0/frame/cells";

void show(GameObject* node, bool visible) {
  if (node) node->setActive(visible);
}

void setText(GameObject* node, const std::string& text) {
  if (auto* t = node ? node->getComponent<engine::ui::Text>() : nullptr) t->setText(text);
}

// Also turns the node on, because the callers hide the icons before they fill the cells.
void setIcon(GameObject* node, const std::string& sprite) {
  if (auto* image = node ? node->getComponent<engine::ui::Image>() : nullptr) image->setSprite(sprite);
  show(node, true);
}

// How many of an item the player holds where the task counts it: the storehouse at home, the bag
// elsewhere.
int owned(int item) {
  return world_links::isInHome() ? playerMaterialManager::getMaterialNumByMaterialDataIdx(item)
                                 : PlayerData::m_bagData.numOfMaterial(item);
}

}  // namespace

// Works for a task without a record too: the cell is still marked and the id stored, but the texts
// are emptied so that nothing of the previous selection remains.
void TaskView::showDetail(int taskIdx, GameObject* cell, bool complete) {
  AudioManager::playAudio("au_Click");
  placeMark(m_selectImg.get(), cell, {0, 0});
  m_curselectedTaskIdx = taskIdx;
  const TaskData* task = task_records::task(taskIdx, "its detail");
  GameObject* detail = m_detailBg.get();
  setText(detail ? detail->findChild("detailName") : nullptr, task ? GameData::getMsgByTaskStr(taskIdx, "m_name") : "");
  setText(detail ? detail->findChild("detailDes") : nullptr, task ? GameData::getMsgByTaskStr(taskIdx, "m_describ") : "");
  GameObject* trackButton = m_tradeBtn ? m_tradeBtn->gameObject() : nullptr;
  // The target and reward blocks may still be on from the last selection, so they are hidden here
  // rather than just left unfilled.
  if (complete || !task) {
    show(m_targetBg.get(), false);
    show(m_rewardBg.get(), false);
    show(trackButton, false);
    return;
  }
  // Tracking is offered for a side task that is not tracked yet. The check compares cells, so it
  // relies on changeTrade keeping m_tradeCell up to date.
  show(trackButton, !task->isMianTask() && cell != m_tradeCell.get());
  switch (task->m_type) {
    case vorn::taskTarget_Type_kill: showKillTargets(*task); break;
    case vorn::taskTarget_Type_collectOrProduct:
    case vorn::taskTarget_Type_sendGoodsToSomeOne: showItemTargets(*task); break;
    // Other kinds of task have no target lines to show, but their rewards still follow.
    default: show(m_targetBg.get(), false); break;
  }
  showRewards(*task);
}

void TaskView::showKillTargets(const TaskData& task) {
  GameObject* block = m_targetBg.get();
  if (!block) return;
  show(block, true);
  show(m_NoKillSlot.get(), false);
  const auto* kill = dynamic_cast<const vorn::Common::taskKillData*>(task.m_data.get());
  // Six monsters with five counts pair up to 5, cut to the 4 lines there are. Data of another type
  // gives 0, which hides the lines.
  const size_t targets = kill ? std::min(task_records::paired(kill->m_killMonster, kill->m_killNum), kKillLines) : 0;
  // Goes over every child, not just the kill lines, so it also hides "target", which an item task
  // may have left on.
  for (size_t k = 0; k < block->childCount(); ++k) {
    GameObject* line = block->child(k);
    show(line, k < targets);
    if (k >= targets) continue;
    const std::string& monster = kill->m_killMonster[k];
    // Two of five kills read as the monster's name followed by "(2 / 5)".
    setText(line, GameData::getMsgBykeyStr(monster) + "(" +
                      std::to_string(PlayerData::getActiveTaskFinishNum(task.m_Id, monster)) + " / " +
                      std::to_string(kill->m_killNum[k]) + ")");
  }
  // The loop above has just hidden this node, so it is shown again only afterwards.
  show(block->findChild("Text"), true);
}

void TaskView::showItemTargets(const TaskData& task) {
  GameObject* block = m_targetBg.get();
  if (!block) return;
  show(block, true);
  show(m_NoKillSlot.get(), true);
  GameObject* cells = m_tarSlotPwn.get();
  const size_t cellCount = cells ? cells->childCount() : 0;
  // Clears each cell before filling. Listeners add up, so without this a cell would also open the
  // cards of tasks selected earlier.
  for (size_t i = 0; i < cellCount; ++i) {
    GameObject* cell = cells->child(i);
    show(cell->findChild("icon"), false);
    show(cell->findChild("num"), false);
    if (auto* button = cell->getComponent<engine::ui::Button>()) button->onClick.removeAllListeners();
  }
  // Turns off the lines a kill task may have left on; the second bound covers a block with fewer
  // children.
  for (size_t k = 0; k < kKillLines && k < block->childCount(); ++k) show(block->child(k), false);
  show(block->findChild("target"), true);
  show(block->findChild("Text"), true);
  const auto* goods = dynamic_cast<const vorn::Common::taskCollectData*>(task.m_data.get());
  // Limited by the cells as well as by the data: five goods and four cells give 4. Without a cell
  // node the count is 0, so the loop does not touch the null pointer.
  const size_t targets = goods ? std::min(task_records::paired(goods->m_materialIdx, goods->m_materialNum), cellCount) : 0;
  for (size_t i = 0; i < targets; ++i) {
    const int id = goods->m_materialIdx[i];
    const vorn::Common::MaterialData* record = task_records::item(id, "its item target cell");
    // An unknown item leaves its own cell blank, and the targets after it keep their places.
    if (!record) continue;
    GameObject* cell = cells->child(i);
    setIcon(cell->findChild("icon"), record->m_icon);
    GameObject* num = cell->findChild("num");
    setText(num, std::to_string(owned(id)) + " / " + std::to_string(goods->m_materialNum[i]));
    show(num, true);
    const vorn::material_type kind = record->m_type;
    // The click keeps copies of the id and kind instead of the record, which belongs to the item
    // table and may be gone once that is read again.
    if (auto* button = cell->getComponent<engine::ui::Button>())
      button->onClick.addListener([id, kind] { task_item_card::open(id, kind); });
  }
}

void TaskView::showRewards(const TaskData& task) {
  const size_t rewards = task_records::paired(task.m_rewardIdxs, task.m_rewardNums);
  GameObject* cells = m_rewardBg ? m_rewardBg->find(kRewardCells) : nullptr;
  // The order of the tests matters: a count of 0 covers an absent or empty list, so front() is
  // reached only when there is an entry. A negative first id means no rewards, and the whole block
  // is hidden.
  if (rewards == 0 || task.m_rewardIdxs->front() < 0 || !cells) {
    show(m_rewardBg.get(), false);
    return;
  }
  show(m_rewardBg.get(), true);
  for (size_t k = 0; k < cells->childCount(); ++k) {
    GameObject* cell = cells->child(k);
    show(cell->findChild("icon"), false);
    // Cells past the rewards get -1 and are blanked. With two rewards in four cells, the last two
    // lose their icon and number from the previous task.
    const int id = k < rewards ? (*task.m_rewardIdxs)[k] : -1;
    const vorn::Common::MaterialData* record = id >= 0 ? task_records::item(id, "its reward cell") : nullptr;
    if (record) setIcon(cell->findChild("icon"), record->m_icon);
    // The number is emptied rather than hidden, so it needs no turning on for the next task.
    setText(cell->findChild("num"), record ? std::to_string((*task.m_rewardNums)[k]) : "");
  }
}
