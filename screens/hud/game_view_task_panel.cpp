// The HUD's task panel (the main task and the focused side task with up to four progress lines
// each, both foldable) and the task tips that slide in from the top edge, one at a time, when a
// task is completed or received.
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/task_type_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/collect_view.hpp"
#include "world/control/game_control.hpp"

using hud_nodes::show;
using vorn::Common::GameData;

namespace {

// Fills the task panel from PlayerData and the task table, then stacks its blocks by measured text
// height, and runs a queue of sliding tips. setTaskText writes goals and progress lines first and
// calls layoutBlocks last, because the layout reads the finished texts and which nodes are active;
// the fold taps change visibility and restack in the same way. Tips wait in m_taskTip:
// flashTaskTipView slides the front one in, showCompleteTaskReward removes it after a delay or a
// tap, and parkTaskTip puts the panel back above the screen for the next.
const std::string kFolded = "ui/common/task/task_1";
const std::string kUnfolded = "ui/common/task/task_2";
// The position in this array is the line number used throughout; the loops over progress lines
// stop at four to match it.
const char* const kLines[] = {"targettxt1", "targettxt2", "targettxt3", "targettxt4"};
constexpr int kHiddenItem = 285;  // an item some tasks ask for without listing it
constexpr float kTipSlide = 150;
constexpr float kTipSlideSeconds = 0.5f;
constexpr float kTipStaySeconds = 3.5f;
constexpr float kTitleRow = 28;     // the fold arrow and the title, above the goal
constexpr float kBlockPadding = 6;  // below a block's last line
constexpr float kBlockGap = 4;      // between the main block and the side block

engine::ui::Text* line(engine::GameObject* parent, int i) { return hud_nodes::part<engine::ui::Text>(parent, kLines[i]); }

// Must run before a refill, since appendLine adds to the text already there.
void clearLines(engine::GameObject* parent) {
  for (int i = 0; i < 4; ++i)
    if (engine::ui::Text* t = line(parent, i)) t->setText("");
}

// The colour changes once have reaches need, and the count is not capped: 2 of 5 reads "(2/5)" in
// the first colour, 7 of 5 reads "(7/5)" in the second.
void appendLine(engine::GameObject* parent, int i, int have, int need, const std::string& name) {
  engine::ui::Text* t = line(parent, i);
  if (!t) return;
  const char* colour = have < need ? "<color=#2386BF> " : "<color=#61D70C> ";
  t->setText(t->text() + colour + name + "(" + std::to_string(have) + "/" + std::to_string(need) + ")</color>");
}

void showLines(engine::GameObject* entry, bool visible) {
  for (const char* name : kLines) show(hud_nodes::child(entry, name), visible);
}

// A missing label counts as empty, so the unfolding methods stop before showing any lines.
bool firstLineEmpty(engine::GameObject* entry) {
  engine::ui::Text* first = line(entry, 0);
  return !first || first->text().empty();
}

engine::ui::RectTransform* rectOf(engine::GameObject* node) {
  return node ? node->getComponent<engine::ui::RectTransform>() : nullptr;
}

void setTop(engine::GameObject* node, float y) {
  if (engine::ui::RectTransform* r = rectOf(node)) r->setAnchoredPosition({r->anchoredPosition().x, y});
}

void setHeight(engine::GameObject* node, float height) {
  if (engine::ui::RectTransform* r = rectOf(node)) r->setSizeDelta({r->sizeDelta().x, height});
}

// The goal's height wrapped at its width; the line break that closes the side goal adds no line.
float goalHeight(const engine::ui::Text& goal) {
  std::string_view shown = goal.text();
  while (!shown.empty() && shown.back() == '\n') shown.remove_suffix(1);
  // Best fit is switched off on a copy of the settings, so the height is measured at the set font
  // size and the label itself is not changed.
  engine::TextSettings settings = goal.settings();
  settings.bestFit = false;
  return engine::preferredTextHeight(shown, settings, rectOf(goal.gameObject())->width());
}

// Stacks an entry's goal and its shown progress lines under its title by the texts' real
// heights (a goal wraps to two or three lines); the entry's height.
float stackEntry(engine::GameObject* entry, engine::ui::Text* goal) {
  // y runs downwards as a negative offset. With a goal 40 high and two lines of 20, the goal sits
  // at -28 and the lines at -68 and -88; y ends at -108 and the entry's height is 108 + 6 = 114.
  float y = -kTitleRow;
  if (goal && goal->gameObject()->activeSelf()) {
    const float height = goalHeight(*goal);
    setTop(goal->gameObject(), y);
    setHeight(goal->gameObject(), height);
    y -= height;
  }
  for (int i = 0; i < 4; ++i) {
    engine::ui::Text* t = line(entry, i);
    // Hidden and empty lines take no height, so a folded entry shrinks and a blank line in the
    // middle leaves no gap.
    if (!t || !t->gameObject()->activeSelf() || t->text().empty()) continue;
    setTop(t->gameObject(), y);
    y -= rectOf(t->gameObject())->height();
  }
  return -y + kBlockPadding;
}

// The main block on top and the side block right under it, each with its backdrop as tall as
// its texts; the panel, whose taps open the task screen, as tall as both.
void layoutBlocks(engine::GameObject* root, engine::ui::Text* mainGoal, engine::ui::Text* sideGoal) {
  engine::GameObject* mainBlock = hud_nodes::child(root, "mainTask");
  engine::GameObject* mainEntry = hud_nodes::child(mainBlock, "main");
  if (!mainEntry) return;
  const float mainHeight = stackEntry(mainEntry, mainGoal);
  // The backdrop is a separate node under the root, not a parent of the block, so it has to be
  // given the same height by hand.
  for (engine::GameObject* n : {mainBlock, mainEntry, hud_nodes::child(root, "bg1")}) setHeight(n, mainHeight);
  float height = mainHeight;
  engine::GameObject* sideBlock = hud_nodes::child(root, "childTask");
  engine::GameObject* sideEntry = hud_nodes::child(sideBlock, "side");
  // Callers must show or hide the side block before the layout; when it is inactive, the panel is
  // only as tall as the main block.
  if (sideEntry && sideBlock->activeSelf() && sideEntry->activeSelf()) {
    // With a main block 114 high the side block starts at -118; if it is 60 high itself, the panel
    // becomes 118 + 60 = 178.
    const float top = -(mainHeight + kBlockGap);
    const float sideHeight = stackEntry(sideEntry, sideGoal);
    engine::GameObject* bg2 = hud_nodes::child(root, "bg2");
    for (engine::GameObject* n : {sideBlock, bg2}) setTop(n, top);
    for (engine::GameObject* n : {sideBlock, sideEntry, bg2}) setHeight(n, sideHeight);
    height = -top + sideHeight;
  }
  setHeight(root, height);
}

// Returns null for an id the task table does not hold, so callers test the result before using it.
std::shared_ptr<vorn::Common::TaskData> taskOf(int id) {
  const auto* found = GameData::m_taskData.find(id);
  return found ? *found : nullptr;
}

// The progress lines under parent for a task: kill counts, item counts, or nothing.
void fillLines(GameView& view, engine::GameObject* parent, int taskId) {
  auto task = taskOf(taskId);
  if (task && std::dynamic_pointer_cast<vorn::Common::taskKillData>(task->m_data)) return view.showKillTask(parent, taskId);
  if (task && std::dynamic_pointer_cast<vorn::Common::taskCollectData>(task->m_data)) return view.showMainTaskText(parent, taskId);
  // Tasks of other kinds have no progress lines, and those of the task shown before must not
  // remain.
  clearLines(parent);
}

// An entry's fold arrow flipped: the entry, the panel's root, and whether it now opens.
struct Fold {
  engine::GameObject* entry = nullptr;
  engine::GameObject* root = nullptr;
  bool open = false;
};

// Reading the state also flips it, so call this once per tap. Without an arrow or its parent,
// entry stays null and callers do nothing; root can still be null when entry is set.
Fold fold(engine::ui::Image* arrow) {
  Fold f;
  f.entry = arrow ? arrow->gameObject()->parent() : nullptr;
  if (!f.entry) return f;
  engine::GameObject* panel = f.entry->parent();
  f.root = panel ? panel->parent() : nullptr;
  // The arrow's sprite is the only record of whether the entry is folded, so the picture and the
  // state change together.
  f.open = arrow->sprite() == kFolded;
  arrow->setSprite(f.open ? kUnfolded : kFolded);
  return f;
}

}  // namespace

void GameView::setTaskText() {
  // The root is found once by climbing from the goal text through its entry and its block, then
  // kept for later refreshes.
  if (!m_taskPanelRoot && m_mianTaskText)
    if (engine::GameObject* main = m_mianTaskText->gameObject()->parent())
      if (engine::GameObject* entry = main->parent())
        if (engine::GameObject* root = entry->parent()) m_taskPanelRoot = root->getComponent<engine::ui::RectTransform>();
  if (!m_mianTaskText || !m_childTaskText) return engine::log::info("GameView: the task panel has no main or side text");
  if (GameData::m_taskData.empty()) engine::log::warning("GameView: the task panel has no task table");
  engine::GameObject* root = m_taskPanelRoot ? m_taskPanelRoot->gameObject() : nullptr;

  engine::GameObject* mainParent = m_mianTaskText->gameObject()->parent();
  const int mainTask = PlayerData::curActivedMainTaskIdx;
  if (mainTask < 0) {
    m_mianTaskText->setText("");
    show(hud_nodes::child(root, "bg1/icon"), false);
  } else {
    show(hud_nodes::child(root, "bg1/icon"), true);
    if (auto task = taskOf(mainTask)) m_mianTaskText->setText(GameData::getMsgByTaskStr(task->m_Id, "m_targetDescrib"));
    fillLines(*this, mainParent, mainTask);
  }

  // With no focus, the first active side task takes it. The choice is written back to PlayerData,
  // so later refreshes stay with the same task.
  if (PlayerData::m_curFocusNormalTaskIdx == -1 && !PlayerData::m_curActivedNormalTaskIdx.empty())
    PlayerData::m_curFocusNormalTaskIdx = PlayerData::m_curActivedNormalTaskIdx.front();
  const int focus = PlayerData::m_curFocusNormalTaskIdx;
  engine::GameObject* sideParent = m_childTaskText->gameObject()->parent();
  if (focus < 0 || PlayerData::isTaskComplete(focus)) {
    m_childTaskText->setText("");
    // Hiding the entry before the layout is what makes layoutBlocks leave out the side block's
    // height.
    show(sideParent, false);
    show(hud_nodes::child(root, "bg2"), false);
    show(hud_nodes::child(root, "bg2/icon"), false);
    layoutBlocks(root, m_mianTaskText.get(), m_childTaskText.get());
    return;
  }
  show(hud_nodes::child(root, "bg2/icon"), true);
  show(hud_nodes::child(root, "childTask"), true);
  show(hud_nodes::child(root, "bg2"), true);
  if (auto* arrow = hud_nodes::part<engine::ui::Image>(root, "childTask/side/arrow")) arrow->setSprite(kUnfolded);
  show(sideParent, true);
  if (auto task = taskOf(focus)) m_childTaskText->setText(GameData::getMsgByTaskStr(task->m_Id, "m_targetDescrib") + "\n");
  fillLines(*this, sideParent, focus);
  // Comes after the texts are filled, since wrapped goals and empty lines decide the heights.
  layoutBlocks(root, m_mianTaskText.get(), m_childTaskText.get());
}

void GameView::updateTask() { setTaskText(); }

void GameView::showKillTask(engine::GameObject* parent, int taskId) {
  clearLines(parent);
  auto task = taskOf(taskId);
  auto kill = task ? std::dynamic_pointer_cast<vorn::Common::taskKillData>(task->m_data) : nullptr;
  // The lines are already cleared here, so a task of another kind leaves them blank.
  if (!kill) return;
  for (size_t i = 0; i < kill->m_killMonster.size() && i < 4; ++i) {
    const std::string& name = kill->m_killMonster[i];
    // A monster without a matching number needs 0, so its line shows as reached from the start.
    const int need = i < kill->m_killNum.size() ? kill->m_killNum[i] : 0;
    appendLine(parent, static_cast<int>(i), PlayerData::getActiveTaskFinishNum(taskId, name), need,
               GameData::getMsgBykeyStr(name));
  }
}

void GameView::showMainTaskText(engine::GameObject* parent, int taskId) {
  clearLines(parent);
  auto task = taskOf(taskId);
  auto collect = task ? std::dynamic_pointer_cast<vorn::Common::taskCollectData>(task->m_data) : nullptr;
  if (!collect) return;
  const GameControl* c = GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr;
  // Decides where items are counted: at home through playerMaterialManager, elsewhere, or without
  // a GameControl, from the bag alone.
  const bool home = c && const_cast<GameControl*>(c)->isInHome();
  for (size_t i = 0; i < collect->m_materialIdx.size() && i < 4; ++i) {
    const int item = collect->m_materialIdx[i];
    // A skipped item leaves its own label blank, as i still advances. For items 12, 285 and 30 the
    // first and third labels are filled, and stackEntry draws the third right under the first.
    if (item == kHiddenItem) continue;
    const auto* record = GameData::m_materialData.find(item);
    if (!record) continue;
    const int have = home ? playerMaterialManager::getMaterialNumByMaterialDataIdx(item) : PlayerData::m_bagData.numOfMaterial(item);
    const int need = i < collect->m_materialNum.size() ? collect->m_materialNum[i] : 0;
    appendLine(parent, static_cast<int>(i), have, need, (*record)->m_Name);
  }
}

void GameView::keyMainTaskOpenFlag(engine::ui::Image* target) {
  const Fold f = fold(target);
  if (!f.entry) return;
  if (f.open) setMainTaskDataOpenState(f.entry);
  else setMainTaskDataCloseState(f.entry);
  show(hud_nodes::child(f.root, "bg1"), f.open);
  show(hud_nodes::child(f.entry, "Text"), f.open);
  // Folding the main entry changes its height, so the side block below has to move as well.
  layoutBlocks(f.root, m_mianTaskText.get(), m_childTaskText.get());
}

void GameView::keyNormalTaskOpenFlag(engine::ui::Image* target) {
  const Fold f = fold(target);
  if (!f.entry) return;
  if (f.open) setNormalTaskDataOpenState(f.entry);
  else setNormalTaskDataCloseState(f.entry);
  show(hud_nodes::child(f.root, "bg2"), f.open);
  show(hud_nodes::child(f.entry, "Text"), f.open);
  // The unfolding method above has already stacked the blocks, but before "Text" was switched on;
  // this pass measures the final visibility.
  layoutBlocks(f.root, m_mianTaskText.get(), m_childTaskText.get());
}

bool GameView::setMainTaskDataOpenState(engine::GameObject* entry) {
  if (firstLineEmpty(entry)) return false;
  showLines(entry, true);
  return true;
}

// Finds the root from the entry itself, so it can show the backdrop and restack without a Fold.
// Returns false, changing nothing, when the first line is empty.
bool GameView::setNormalTaskDataOpenState(engine::GameObject* entry) {
  if (firstLineEmpty(entry)) return false;
  showLines(entry, true);
  engine::GameObject* panel = entry ? entry->parent() : nullptr;
  engine::GameObject* root = panel ? panel->parent() : nullptr;
  engine::GameObject* bg2 = hud_nodes::child(root, "bg2");
  show(bg2, true);
  show(hud_nodes::child(bg2, "icon"), true);
  layoutBlocks(root, m_mianTaskText.get(), m_childTaskText.get());
  return true;
}

// Only visibility changes; the texts stay in their labels, so unfolding shows them again without a
// refill.
void GameView::setMainTaskDataCloseState(engine::GameObject* entry) { showLines(entry, false); }
void GameView::setNormalTaskDataCloseState(engine::GameObject* entry) { showLines(entry, false); }

// ---- Task tips ----

void GameView::addTaskTipData(vorn::Common::TaskTipData ctd) {
  // Tips are shown in the order they arrive. If one is on screen already, the call below does
  // nothing and the new tip waits its turn.
  m_taskTip.push_back(std::move(ctd));
  flashTaskTipView();
}

void GameView::flashStartMissionView(int idx, float) {
  vorn::Common::TaskTipData tip;
  // A received task carries no reward, so its tip leaves m_reward unset and goes without the
  // reward label.
  tip.m_isComplete = false;
  tip.m_taskId = idx;
  m_taskTip.push_back(std::move(tip));
  flashTaskTipView();
}

void GameView::flashTaskTipView() {
  // A tip that cannot be shown now is not lost: it stays queued until a later call finds the HUD
  // visible.
  if (m_taskTip.empty() || !isUIShow() || !m_missionFlashText) return;
  engine::GameObject* panel = m_missionFlashText->gameObject()->parent();
  if (!panel || engine::tween::isTweening(&panel->transform())) return;
  // A tip already on screen sits below the head icon; a parked one waits above it.
  if (m_headicon && panel->transform().position().y <= m_headicon->transform().position().y) return;
  // The tip is only read here and stays at the front while it is on screen; showCompleteTaskReward
  // removes it.
  const vorn::Common::TaskTipData& head = m_taskTip.front();
  const engine::Vec2 at = panel->transform().localPosition();
  engine::tween::localMove(&panel->transform(), {at.x, at.y - kTipSlide}, kTipSlideSeconds);
  // The delay starts together with the slide, so of the 3.5 seconds about 3 are left with the
  // panel at rest.
  invoke("showCompleteTaskReward", kTipStaySeconds);
  m_missionFlashText->flushTextKey(head.m_isComplete ? TextKey::key_missionComplete : TextKey::key_missionReceived);
  if (auto* name = hud_nodes::part<engine::ui::Text>(m_missionFlashText->gameObject(), "Text"))
    name->setText(GameData::getMsgByTaskStr(head.m_taskId, "m_name"));
  // Depends on a reward being set at all, even an empty list, whereas the pick list later opens
  // only for one with items.
  show(hud_nodes::child(m_missionFlashText->gameObject(), "Text_describ"), head.m_reward.has_value());
}

void GameView::parkTaskTip() {
  engine::GameObject* panel = m_missionFlashText ? m_missionFlashText->gameObject()->parent() : nullptr;
  engine::ui::RectTransform* canvas = canvasRect();
  if (!panel || !canvas) return;
  // A slide still running would go on moving the panel away from the place set below.
  engine::tween::kill(&panel->transform());
  const auto* rect = panel->getComponent<engine::ui::RectTransform>();
  const float half = rect ? rect->height() / 2 : 0;
  // Half the canvas plus half the panel: for a canvas 720 high and a panel 100 high, y is 410, and
  // the slide then brings it to 260.
  panel->transform().setLocalPosition({panel->transform().localPosition().x, canvas->height() / 2 + half});
}

void GameView::showCompleteTaskReward() {
  if (m_taskTip.empty()) return;
  // Copied because pop_front destroys the queue's own element, while the reward is still needed
  // below.
  const vorn::Common::TaskTipData head = m_taskTip.front();
  m_taskTip.pop_front();
  if (head.m_reward && !head.m_reward->empty()) {
    auto* view = dynamic_cast<CollectView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_collectView, nullptr));
    if (view) {
      view->isFromTask = true;
      engine::Ref<GameView> self(this);
      view->m_onclose.add([self](const PickItems&) {
        // The pick list may close after the HUD is gone, so the reference is tested before use.
        if (!self) return;
        self->parkTaskTip();
        self->flashTaskTipView();
      });
      view->setPickItem(*head.m_reward, false);
      // With the pick list open, the next tip waits: the close callback does the parking and
      // flashing instead of the lines below.
      return;
    }
    engine::log::error("GameView: the task reward's pick list did not open");
  }
  // Parking has to come first, because flashTaskTipView refuses to start while the panel is moving
  // or still sits level with or below the head icon.
  parkTaskTip();
  flashTaskTipView();
}

void GameView::keyTaskTip() {
  AudioManager::playAudio("au_Click");
  // Without this the timer would still fire after the tap and remove the next tip before its time
  // was up.
  cancelInvoke("showCompleteTaskReward");
  showCompleteTaskReward();
}
