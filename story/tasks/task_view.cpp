/*
 * Builds the task screen's cells and handles folding, selection and the choice of the tracked
 * task. start binds the fixed buttons, then fills the main cell and both lists, and unfolds the
 * side tasks if one is tracked. Building adds up each list's height, which foldList later uses, so
 * the lists must be complete before the first unfolding. A click on a cell leads to showDetail,
 * while both ways of tracking a task set the focused id and then go through changeTrade. The
 * selection and tracked marks are single objects that move from cell to cell.
 */
#include "story/tasks/task_view.hpp"

#include <string>

#include "engine/core/component_registry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_space.hpp"
#include "framework/common/game_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "story/tasks/task_records.hpp"

using engine::GameObject;
using vorn::Common::GameData;
using vorn::Common::TaskData;

namespace {

constexpr float kCellGap = 12;  // between the cells of a list, counted with each cell's height
constexpr float kUnfolded = -90;
constexpr float kFolded = 90;
constexpr const char* kTrackLabel = "key_trackTask";

void show(GameObject* node, bool visible) {
  if (node) node->setActive(visible);
}

// Writes to the child named "Text"; a cell without that child or without a text component is left
// as it is.
void setLabel(GameObject* cell, const std::string& text) {
  GameObject* label = cell ? cell->findChild("Text") : nullptr;
  if (auto* t = label ? label->getComponent<engine::ui::Text>() : nullptr) t->setText(text);
}

engine::ui::Button* buttonOf(GameObject* node) { return node ? node->getComponent<engine::ui::Button>() : nullptr; }

// The cell's click does only what is given: a reused or rebuilt cell keeps no earlier listener.
void onClick(GameObject* node, std::function<void()> action) {
  if (engine::ui::Button* button = buttonOf(node)) {
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
  }
}

// A negative amount shrinks the node, which is how folding undoes an unfolding.
void grow(GameObject* node, float by) {
  if (engine::ui::RectTransform* rect = engine::ui::rectOf(node))
    rect->setSizeWithCurrentAnchors(engine::ui::Axis::Vertical, rect->height() + by);
}

std::string taskName(const TaskData& task) { return GameData::getMsgByTaskStr(task.m_Id, "m_name"); }

}  // namespace

// Only references to layout nodes and templates are listed. The fold flags, summed heights and
// selected task start from their defaults in a new view.
void TaskView::reflect(engine::Fields<TaskView>& f) {
  f.inherit<BaseUI>()
      .add("m_mainTaskView", &TaskView::m_mainTaskView)
      .add("m_normalTaskView", &TaskView::m_normalTaskView)
      .add("m_completeTaskView", &TaskView::m_completeTaskView)
      .add("m_content", &TaskView::m_content)
      .add("m_normalCell", &TaskView::m_normalCell)
      .add("m_completeCell", &TaskView::m_completeCell)
      .add("m_selectImg", &TaskView::m_selectImg)
      .add("m_tradeImg", &TaskView::m_tradeImg)
      .add("m_detailBg", &TaskView::m_detailBg)
      .add("m_rewardBg", &TaskView::m_rewardBg)
      .add("m_targetBg", &TaskView::m_targetBg)
      .add("m_NoKillSlot", &TaskView::m_NoKillSlot)
      .add("m_completeMask", &TaskView::m_completeMask)
      .add("m_tradeBtn", &TaskView::m_tradeBtn)
      .add("m_tarSlotPwn", &TaskView::m_tarSlotPwn);
}

void TaskView::start() {
  BaseUI::start();
  // The HUD hands its redraw over in the parameters; an opener may also have set it directly.
  if (!m_flushUI && m_paramSession) m_flushUI = m_paramSession->GetObjectValue<flushUI>("m_flushUI", nullptr);
  bindButtons();
  // The one label of the screen whose text has no id of its own in the game's list of texts.
  if (m_tradeBtn) setLabel(m_tradeBtn->gameObject(), GameData::getMsgBykeyStr(kTrackLabel));
  // Must come after m_flushUI is taken over, because building the tracked task's cell already
  // calls it, and before showNormalTask, which needs the cells and their summed height.
  flushTaskView();
  if (PlayerData::m_curFocusNormalTaskIdx != -1) {
    showNormalTask();
    player_broadcasts::taskChanged(-1);
  }
}

void TaskView::bindButtons() {
  // The listeners hold a reference that they test on each click, so a click that comes after the
  // view is gone does nothing.
  engine::Ref<TaskView> self(this);
  auto bind = [self](GameObject* node, void (TaskView::*handler)()) {
    onClick(node, [self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  bind(Find(gameObject(), "CloseButton", true), &TaskView::keyExit);
  bind(m_detailBg.get(), &TaskView::hideDetail);
  if (m_tradeBtn) bind(m_tradeBtn->gameObject(), &TaskView::keyTradeInDetail);
  // Both lists share one handler. Each title button keeps its own list as the target, and
  // sprateTitle tells them apart by that object.
  for (GameObject* list : {m_normalTaskView.get(), m_completeTaskView.get()}) {
    GameObject* title = list && list->childCount() ? list->child(0) : nullptr;
    engine::Ref<GameObject> target(list);
    onClick(Find(title, "btn_spread", true), [self, target] {
      if (self) self->sprateTitle(target.get());
    });
  }
}

void TaskView::flushTaskView() {
  const int mainId = PlayerData::curActivedMainTaskIdx;
  GameObject* mainCell = m_mainTaskView ? m_mainTaskView->find("ItemList/mainCell") : nullptr;
  if (mainId != -1 && mainCell) {
    if (const TaskData* task = task_records::task(mainId, "the main task cell")) {
      setLabel(mainCell, taskName(*task));
      engine::Ref<TaskView> self(this);
      engine::Ref<GameObject> cell(mainCell);
      onClick(mainCell, [self, cell, mainId] {
        if (self) self->showDetail(mainId, cell.get(), false);
      });
      // Opens the screen with the main task selected by running the cell's own click, so the
      // listener has to be bound before this line.
      if (engine::ui::Button* button = buttonOf(mainCell)) button->onClick.invoke();
    }
  }
  createNormalTaskList();
  createCompleteTaskList();
}

GameObject* TaskView::addCell(GameObject* list, const engine::Prefab& cellTemplate, int id, float& height,
                              std::string_view leftOut) {
  // An unknown task returns before the height is touched, so the list does not grow by an empty
  // gap when it unfolds.
  const TaskData* task = task_records::task(id, leftOut);
  GameObject* cell = task ? engine::instantiate(cellTemplate, list) : nullptr;
  if (!cell) return nullptr;
  cell->setName(std::to_string(id));
  cell->transform().setLocalScale({1, 1});
  setLabel(cell, taskName(*task));
  // Two cells 60 high add 2 * (60 + 12) = 144 to the list's height.
  if (engine::ui::RectTransform* rect = engine::ui::rectOf(cell)) height += rect->height() + kCellGap;
  // The list starts folded, so its cells start hidden; foldList turns them on.
  cell->setActive(false);
  engine::Ref<TaskView> self(this);
  engine::Ref<GameObject> ref(cell);
  // Worked out from the list the cell goes into. It makes showDetail leave out targets, rewards
  // and the track button.
  const bool complete = list == m_completeTaskView.get();
  onClick(cell, [self, ref, id, complete] {
    if (self) self->showDetail(id, ref.get(), complete);
  });
  return cell;
}

void TaskView::createNormalTaskList() {
  if (!m_normalTaskView || !m_normalCell) return;
  for (int id : PlayerData::m_curActivedNormalTaskIdx) {
    GameObject* cell = addCell(m_normalTaskView.get(), *m_normalCell, id, m_normalTaskHeight, "its side task cell");
    if (!cell) continue;
    engine::Ref<TaskView> self(this);
    engine::Ref<GameObject> ref(cell);
    onClick(cell->findChild("btnTrade"), [self, ref, id] {
      if (!self) return;
      // The id is stored before changeTrade, which ends by calling m_flushUI, so the redraw runs
      // with the new task in place.
      PlayerData::m_curFocusNormalTaskIdx = id;
      self->changeTrade(ref.get());
    });
    // Puts the mark back on the task tracked before the screen was opened. It takes the same path
    // as a click, so the click sound and m_flushUI run here too.
    if (id == PlayerData::m_curFocusNormalTaskIdx) changeTrade(cell);
  }
}

void TaskView::createCompleteTaskList() {
  if (!m_completeTaskView || !m_completeCell) return;
  for (int id : PlayerData::m_curCompleteTask)
    addCell(m_completeTaskView.get(), *m_completeCell, id, m_completeTaskHeight, "its completed task cell");
}

void TaskView::changeTrade(GameObject* cell) {
  AudioManager::playAudio("au_Click");
  // The old cell gets its button back before the new one loses it. If both are the same cell, this
  // order leaves the button hidden under the mark.
  if (m_tradeCell) show(m_tradeCell->findChild("btnTrade"), true);
  m_tradeCell = cell;
  // With no cell the tracked cell becomes empty and the mark stays where it was, but m_flushUI is
  // still called.
  GameObject* trade = cell ? cell->findChild("btnTrade") : nullptr;
  show(trade, false);
  if (engine::ui::RectTransform* place = engine::ui::rectOf(trade)) {
    place->sync();  // a fresh cell's button has not been laid out against its anchors yet
    placeMark(m_tradeImg.get(), cell, trade->transform().localPosition());
  }
  if (m_flushUI) m_flushUI();
}

void TaskView::keyTradeInDetail() {
  // Tracks the task the detail panel shows, set by the last showDetail.
  PlayerData::m_curFocusNormalTaskIdx = m_curselectedTaskIdx;
  // showDetail moved the selection mark into the selected cell, so the mark's parent is that cell.
  // Placing the mark elsewhere would break this lookup.
  changeTrade(m_selectImg ? m_selectImg->parent() : nullptr);
  // The shown task is now the tracked one, and showDetail hides the button in that case as well.
  if (m_tradeBtn) m_tradeBtn->gameObject()->setActive(false);
}

void TaskView::keyExit() {
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_taskView);
}

// The panel itself stays open; only the "des" node of each item target cell is hidden.
void TaskView::hideDetail() {
  if (!m_tarSlotPwn) return;
  for (size_t i = 0; i < m_tarSlotPwn->childCount(); ++i) show(m_tarSlotPwn->child(i)->findChild("des"), false);
}

void TaskView::placeMark(GameObject* mark, GameObject* cell, engine::Vec2 local) {
  if (!mark || !cell) return;
  if (mark->parent() != cell) mark->setParent(cell, false);
  // Settled against its new parent first, so the move is kept rather than the layout's place.
  if (engine::ui::RectTransform* rect = engine::ui::rectOf(mark)) rect->sync();
  mark->transform().setLocalPosition(local);
}

// ---- Folding ----

void TaskView::sprateTitle(GameObject* trs) {
  AudioManager::playAudio("au_Click");
  // Whatever is not the side list, null included, toggles the completed list.
  if (trs && trs == m_normalTaskView.get()) {
    if (m_isNormalShow) disNormalTask();
    else showNormalTask();
  } else {
    if (m_isCompleteShow) disCompleteTask();
    else showCompleteTask();
  }
}

void TaskView::foldList(GameObject* list, bool& shown, float height, bool unfold) {
  // A list already in the wanted state is left alone. Unfolding a list of height 144 twice would
  // otherwise add 288, and one folding would take only 144 back.
  if (!list || shown == unfold) return;
  shown = unfold;
  GameObject* title = list->childCount() ? list->child(0) : nullptr;
  if (GameObject* arrow = Find(title, "btn_spread/Image", false))
    arrow->transform().setLocalRotation(unfold ? kUnfolded : kFolded);
  // Starts at 1 because child 0 is the title, which must stay visible to unfold the list again.
  for (size_t i = 1; i < list->childCount(); ++i) list->child(i)->setActive(unfold);
  // List and content change by the same amount. The summed height must stay the same while a list
  // is unfolded, or folding would not bring back the old size.
  grow(list, unfold ? height : -height);
  grow(m_content.get(), unfold ? height : -height);
}

// Each pair hands foldList its own flag by reference together with the matching height; mixing the
// two lists would spoil both sizes.
void TaskView::showNormalTask() { foldList(m_normalTaskView.get(), m_isNormalShow, m_normalTaskHeight, true); }
void TaskView::disNormalTask() { foldList(m_normalTaskView.get(), m_isNormalShow, m_normalTaskHeight, false); }
void TaskView::showCompleteTask() { foldList(m_completeTaskView.get(), m_isCompleteShow, m_completeTaskHeight, true); }
void TaskView::disCompleteTask() { foldList(m_completeTaskView.get(), m_isCompleteShow, m_completeTaskHeight, false); }

ENGINE_COMPONENT(TaskView)
