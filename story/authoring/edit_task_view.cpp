/*
 * Runs the task editing screen: a list of main tasks with their children, and one form that serves
 * both for adding and for editing. Unlike a working copy, the list shows the game's live task
 * table, and keySave and DelteTask change that table directly, with the two-language texts kept
 * beside it in m_texts. The mode of the form lies in three members: m_isaddTask, m_curTask for the
 * record being edited, and m_patentTask for the parent of a new child. After each change
 * updateScrollView rebuilds the list, the next-task choices and the highest id, from which the
 * next new task gets its own. keyExport writes the files.
 */
#include "story/authoring/edit_task_view.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/data_error.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "story/authoring/authoring_files.hpp"
#include "story/authoring/authoring_ui.hpp"
#include "story/authoring/task_files.hpp"
#include "story/authoring/task_tree.hpp"

ENGINE_COMPONENT(EditTaskView)

using authoring_ui::partOf;
using engine::GameObject;
using vorn::Common::GameData;
using vorn::Common::TaskData;

namespace {

// The content starts at 90 and grows by 91 for each cell: three cells make 363.
constexpr float kFirstHeight = 90, kCellStep = 91;
constexpr float kFolded = -90, kUnfolded = 90;

std::string textOf(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : ""; }
void setText(const engine::Ref<engine::ui::InputField>& field, const std::string& value) {
  // Without notifying, so that filling the form does not look like typing to a listener.
  if (field) field->setTextWithoutNotify(value);
}

std::shared_ptr<TaskData> taskOf(int id) {
  // The returned pointer shares the table's record, so a change made through it is a change to the
  // table. An unknown id gives null, which callers must test.
  auto* t = GameData::m_taskData.find(id);
  return t ? *t : nullptr;
}

}  // namespace

void EditTaskView::awake() {
  // The strings are what the layout calls these operations by; they must stay as they are when a
  // method is renamed.
  bindMethod("keyAddMainTask", [this] { keyAddMainTask(); });
  bindMethod("keySave", [this] { keySave(); });
  bindMethod("keyCancel", [this] { keyCancel(); });
  bindMethod("keyExport", [this] { keyExport(); });
  bindMethod("keyExit", [this] { keyExit(); });
}

void EditTaskView::start() {
  BaseUI::start();
  // Created before the list is built, because addCell asks m_texts for the owner of each task.
  m_texts = std::make_unique<TaskTexts>(authoring_files::taskTexts());
  m_texts->load();
  // This fires when the author picks a type. Code that sets the dropdown without notifying has to
  // call onDropValueChanged itself, as clearPanel and fillForm do.
  if (m_typeDropdown) m_typeDropdown->onValueChanged.addListener([this](int option) { onDropValueChanged(option); });
  if (m_addTaskPanel) m_addTaskPanel->setActive(false);
  updateScrollView();
  std::string names;
  for (const auto& [id, task] : GameData::m_taskData) names += task->m_name;
  engine::log::info(names);
}

// ---- the tree ----------------------------------------------------------------------------------

GameObject* EditTaskView::addCell(const std::string& prefab, int id) {
  // m_scrollContent is used unchecked here; updateScrollView, which calls this, has already
  // returned if it is missing.
  GameObject* cell = authoring_ui::rowFrom(prefab, m_scrollContent->gameObject(), 0, std::to_string(id));
  if (!cell) return nullptr;
  // A listed id without a task still gets a cell, with empty texts. Tapping its detail button does
  // nothing, since keyTaskDetail looks the task up again.
  const std::shared_ptr<TaskData> task = taskOf(id);
  if (auto* text = partOf<engine::ui::Text>(cell, "Text")) text->setText(task ? task->m_name : "");
  if (auto* idText = partOf<engine::ui::Text>(cell, "id")) idText->setText(task ? std::to_string(task->m_Id) : "");
  if (auto* owner = partOf<engine::ui::Text>(cell, "owner")) {
    const std::string script = m_texts->blocks().taskOwner(id);
    owner->setText(authoring_ui::ownerMark(script));
  }
  authoring_ui::onTap(cell, "Button", [this, id] { keyTaskDetail(id); });
  authoring_ui::onTap(cell, "btn_delt", [this, id] { DelteTask(id); });
  return cell;
}

void EditTaskView::updateScrollView() {
  if (!m_scrollContent) return;
  authoring_ui::destroyChildren(m_scrollContent->gameObject());
  // The keys are plain pointers to the cells just destroyed, so the map must be emptied together
  // with them.
  cells.clear();
  // The listing receives the highest id known so far and returns the one to keep. keySave builds
  // new ids on it, so this has to run between two additions.
  const TaskListing listing = listTasks(GameData::m_taskData, m_maxIdx);
  m_maxIdx = listing.maxIdx;
  // Two lists in the same order: the dropdown shows the names, and the id at the chosen position
  // is what a task stores. They are rebuilt together, or a choice would point at the wrong task.
  m_taskName.clear();
  m_taskNameIdx.clear();
  for (const auto& [name, id] : listing.nextTasks) {
    m_taskName.push_back(name);
    m_taskNameIdx.push_back(id);
  }
  float height = kFirstHeight;
  GameObject* parentCell = nullptr;
  for (const TaskListEntry& entry : listing.cells) {
    height += kCellStep;
    // A parent of -1 marks a main task. Other entries are attached to the main cell made last, so
    // the listing must place children directly behind their parent. Main 0, children 1 and 2, main
    // 3 puts two cells under the first main cell, none under the second, and makes the height 90 +
    // 4 * 91 = 454.
    if (entry.parent != -1) {
      GameObject* child = addCell(m_TaskChildCell, entry.id);
      if (child && parentCell) cells[parentCell].emplace_back(child);
      continue;
    }
    parentCell = addCell(m_TaskCell, entry.id);
    if (!parentCell) return;
    const int id = entry.id;
    authoring_ui::onTap(parentCell, "addchild", [this, id] { keyAddChildTask(id); });
    const auto task = taskOf(id);
    // The child list is optional: a task may have no list or an empty one, and both count as
    // childless. Such a task gets no fold handler, and its flag is hidden.
    const bool hasChildren = task && task->m_childTaskIdxs && !task->m_childTaskIdxs->empty();
    if (hasChildren) {
      // The pointer is copied into the handler, because parentCell moves on to the next main task.
      authoring_ui::onTap(parentCell, "", [this, cell = parentCell] { childTaskVisiable(cell); });
      if (GameObject* flag = parentCell->find("TextFlag")) flag->transform().setLocalRotation(kUnfolded);
    } else if (GameObject* flag = parentCell->find("TextFlag")) {
      flag->setActive(false);
    }
  }
  m_scrollContent->setSizeDelta({m_scrollContent->sizeDelta().x, height});
  if (m_nexttask) {
    m_nexttask->setOptions(m_taskName);
    // New options make the old position meaningless, so the dropdown returns to the first one.
    // Opening a task sets it to that task's own next task.
    m_nexttask->setValueWithoutNotify(0);
  }
}

void EditTaskView::childTaskVisiable(GameObject* cell) {
  // A cell without recorded children has nothing to fold.
  auto it = cells.find(cell);
  if (it == cells.end() || it->second.empty()) return;
  for (auto& child : it->second)
    if (child) child->setActive(!child->activeSelf());
  // Read after the toggle, so it is the new state. The first child can speak for all, because they
  // start out visible and are switched together.
  const bool shown = it->second.front() && it->second.front()->activeSelf();
  if (GameObject* flag = cell->find("TextFlag")) flag->transform().setLocalRotation(shown ? kUnfolded : kFolded);
}

void EditTaskView::DelteTask(int id) {
  // One deletion can take several tasks out of the table. The texts of each returned id go too, so
  // that none stay behind for a task that is gone.
  for (int gone : deleteTask(GameData::m_taskData, id)) m_texts->removeTask(gone);
  updateScrollView();
}

// ---- the form ----------------------------------------------------------------------------------

void EditTaskView::showForm() {
  if (m_addTaskPanel) m_addTaskPanel->setActive(true);
}

void EditTaskView::keyAddMainTask() {
  // Adding with no current record tells keySave to create one, and the empty parent makes it a
  // task of its own. Nothing enters the table before that save, so cancelling leaves no trace.
  m_isaddTask = true;
  m_curTask = nullptr;
  m_patentTask = nullptr;
  showForm();
  clearPanel();
}

void EditTaskView::keyAddChildTask(int task) {
  m_isaddTask = true;
  m_curTask = nullptr;
  // The parent is held as a record, not as an id, so keySave can append to its child list
  // directly.
  m_patentTask = taskOf(task);
  showForm();
  clearPanel();
}

void EditTaskView::keyTaskDetail(int id) {
  std::shared_ptr<TaskData> task = taskOf(id);
  // Tested before any state changes: an unknown id leaves the form and its mode as they were.
  if (!task) return;
  m_isaddTask = false;
  m_patentTask = nullptr;
  showForm();
  m_curTask = task;
  // The form is put together from two sources: the task record gives its fields through formOf,
  // and the Chinese wording comes from m_texts, under keys made of the task's id and the field's
  // name.
  TaskFormTexts form = formOf(*task);
  form.nameZh = m_texts->chinese(TaskTexts::key(id, "m_name"));
  form.describZh = m_texts->chinese(TaskTexts::key(id, "m_describ"));
  form.targetZh = m_texts->chinese(TaskTexts::key(id, "m_targetDescrib"));
  fillForm(form);
}

void EditTaskView::clearPanel() {
  for (auto* field : {&m_nameInput, &m_nameInputZh, &m_desInput, &m_desInputZh, &m_tipsUIMap, &m_tipsInMap, &m_mapName,
                      &m_reward, &m_rewardnum, &m_killdataMonster, &m_killdataNum, &m_collectData, &m_collectDataNum,
                      &m_PowerDataNum})
    setText(*field, "");
  if (m_typeDropdown) m_typeDropdown->setValueWithoutNotify(0);
  if (m_nexttask) m_nexttask->setValueWithoutNotify(0);
  // -1 is the value this view uses for no id, as with a missing parent or next task, so a new task
  // starts with it and not with an empty field.
  setText(m_finishCinemaIdx, "-1");
  // The dropdown was set without notifying, so the groups that depend on the type must be switched
  // here, or those of the task shown before would remain.
  onDropValueChanged(0);
}

TaskFormTexts EditTaskView::readForm() const {
  // Collects what the controls hold without judging it; checkTaskForm does that. A missing control
  // counts as an empty text, option 0 or an unticked toggle.
  TaskFormTexts f;
  f.name = textOf(m_nameInput);
  f.nameZh = textOf(m_nameInputZh);
  f.describ = textOf(m_desInput);
  f.describZh = textOf(m_desInputZh);
  f.target = textOf(m_targetDescrib);
  f.targetZh = textOf(m_targetDescribZh);
  f.kindOption = m_typeDropdown ? m_typeDropdown->value() : 0;
  f.tipForUIMap = textOf(m_tipsUIMap);
  f.tipPosInMap = textOf(m_tipsInMap);
  f.mapName = textOf(m_mapName);
  f.finishedCinema = textOf(m_finishCinemaIdx);
  f.main = m_ToggleMianTask && m_ToggleMianTask->isOn();
  f.rewards = textOf(m_reward);
  f.rewardNums = textOf(m_rewardnum);
  const int option = m_nexttask ? m_nexttask->value() : 0;
  // Turns the chosen position into a task id. With ids 4, 9, 12, option 1 gives 9 and option 3
  // gives -1. The sign is tested before the cast, so a dropdown with nothing chosen also gives -1.
  f.nextTask = option >= 0 && static_cast<size_t>(option) < m_taskNameIdx.size() ? m_taskNameIdx[static_cast<size_t>(option)] : -1;
  f.killMonsters = textOf(m_killdataMonster);
  f.killNums = textOf(m_killdataNum);
  f.collectIds = textOf(m_collectData);
  f.collectNums = textOf(m_collectDataNum);
  f.power = textOf(m_PowerDataNum);
  return f;
}

void EditTaskView::fillForm(const TaskFormTexts& f) {
  // Pairs each control with the text it shows. The texts are pointed to, not copied, which holds
  // because f outlives the loop.
  const std::pair<engine::Ref<engine::ui::InputField>*, const std::string*> fields[] = {
      {&m_nameInput, &f.name},         {&m_nameInputZh, &f.nameZh},         {&m_desInput, &f.describ},
      {&m_desInputZh, &f.describZh},   {&m_targetDescrib, &f.target},       {&m_targetDescribZh, &f.targetZh},
      {&m_tipsUIMap, &f.tipForUIMap},  {&m_tipsInMap, &f.tipPosInMap},      {&m_mapName, &f.mapName},
      {&m_finishCinemaIdx, &f.finishedCinema}, {&m_reward, &f.rewards},     {&m_rewardnum, &f.rewardNums},
      {&m_killdataMonster, &f.killMonsters},   {&m_killdataNum, &f.killNums}, {&m_collectData, &f.collectIds},
      {&m_collectDataNum, &f.collectNums},     {&m_PowerDataNum, &f.power}};
  for (auto [field, value] : fields) setText(*field, *value);
  if (m_typeDropdown) m_typeDropdown->setValueWithoutNotify(f.kindOption);
  if (m_ToggleMianTask) m_ToggleMianTask->setIsOnWithoutNotify(f.main);
  if (m_nexttask) {
    // The reverse of the lookup in readForm: with ids 4, 9, 12, next task 9 selects option 1. An
    // id that is not in the list selects option 0.
    int option = 0;
    for (size_t i = 0; i < m_taskNameIdx.size(); ++i)
      if (m_taskNameIdx[i] == f.nextTask) option = static_cast<int>(i);
    m_nexttask->setValueWithoutNotify(option);
  }
  onDropValueChanged(f.kindOption);
}

void EditTaskView::onDropValueChanged(int option) {
  // At most one group is visible: options 1 and 6 show the first, 2 and 3 the second, 7 the third,
  // and other options none. Hiding a group does not empty it, and readForm reads its fields all
  // the same.
  if (m_taskKillData) m_taskKillData->setActive(option == 1 || option == 6);
  if (m_taskCollectData) m_taskCollectData->setActive(option == 2 || option == 3);
  if (m_taskPowerData) m_taskPowerData->setActive(option == 7);
}

void EditTaskView::keySave() {
  // Everything is checked before the form closes: a refusal leaves what was typed in place.
  auto checked = checkTaskForm(readForm());
  // Returns while the form is still open and before any record or text is touched.
  if (auto* refusal = std::get_if<FormRefusal>(&checked)) return refuse(refusal->text, refusal->detail);
  const TaskFormValues& values = std::get<TaskFormValues>(checked);
  if (m_addTaskPanel) m_addTaskPanel->setActive(false);
  // With 41 as the highest id, the new task becomes 42. The id is fixed before the texts are
  // stored, because their keys contain it.
  if (m_isaddTask && !m_curTask) {
    m_curTask = std::make_shared<TaskData>();
    m_curTask->m_Id = m_maxIdx + 1;
  }
  std::shared_ptr<TaskData> task = m_curTask;
  if (!task) return;
  // For an existing task this is the record in the table itself, so it needs no adding below.
  storeTaskForm(*task, values);
  m_texts->set(TaskTexts::key(task->m_Id, "m_name"), values.texts.name, values.texts.nameZh);
  m_texts->set(TaskTexts::key(task->m_Id, "m_describ"), values.texts.describ, values.texts.describZh);
  m_texts->set(TaskTexts::key(task->m_Id, "m_targetDescrib"), values.texts.target, values.texts.targetZh);
  if (m_isaddTask) {
    // Until here a new task was known to this form alone; from now on the table shares it.
    GameData::m_taskData.tryAdd(task->m_Id, task);
    if (m_patentTask) {
      // Links both sides. A parent 3 without a list gets one holding 42, and task 42 gets 3 as its
      // parent. The main flag is set after storeTaskForm, so a child ends up as a child whatever
      // the form's toggle said.
      if (!m_patentTask->m_childTaskIdxs) m_patentTask->m_childTaskIdxs.emplace();
      task->m_isMianTask = false;
      task->m_parentIdx = m_patentTask->m_Id;
      m_patentTask->m_childTaskIdxs->push_back(task->m_Id);
    }
  }
  m_curTask = nullptr;
  // Shows the new or renamed task and updates m_maxIdx, without which the next added task would
  // get the same id again.
  updateScrollView();
}

void EditTaskView::keyCancel() {
  if (m_addTaskPanel) m_addTaskPanel->setActive(false);
  // The record was not touched while the form was open, so there is nothing to undo. With no
  // current task and adding switched off, a stray keySave finds no task and stores nothing.
  m_curTask = nullptr;
  m_patentTask = nullptr;
  m_isaddTask = false;
}

// ---- export and exit ---------------------------------------------------------------------------

void EditTaskView::keyExport() {
  // An empty result means success; otherwise the text says what failed and is shown with the
  // refusal.
  if (std::string fault = writeTaskFiles(GameData::m_taskData, *m_texts); !fault.empty())
    return refuse(authoring_text::kNotWritten, fault);
  report(authoring_text::kExported);
}

void EditTaskView::keyExit() {
  // This screen edits the live table, so replacing it and loading again is what discards changes
  // that were not exported. If loading fails, the error is logged and the session still ends.
  GameData::m_taskData = {};
  try {
    vorn::Common::GameLoader::loadTaskData(GameData::m_taskData);
  } catch (const vorn::Common::DataLoadError& e) {
    engine::log::error("the task table did not load again: ", e.what());
  }
  authoring_ui::endSession(*this);
}

void EditTaskView::refuse(const AuthoringText& text, const std::string& detail) {
  authoring_ui::refuse(*this, text, detail);
}

void EditTaskView::report(const AuthoringText& text, const std::string& detail) {
  authoring_ui::report(*this, text, detail);
}

void EditTaskView::reflect(engine::Fields<EditTaskView>& f) {
  // Lists the controls and cell names a scene can supply. The mode of the form, the texts and the
  // map of cells are left out, as they arise while the screen runs.
  f.inherit<vorn::UI::BaseUI>()
      .add("m_scrollContent", &EditTaskView::m_scrollContent)
      .add("m_TaskCell", &EditTaskView::m_TaskCell)
      .add("m_TaskChildCell", &EditTaskView::m_TaskChildCell)
      .add("m_addTaskPanel", &EditTaskView::m_addTaskPanel)
      .add("m_nameInput", &EditTaskView::m_nameInput)
      .add("m_nameInputZh", &EditTaskView::m_nameInputZh)
      .add("m_desInput", &EditTaskView::m_desInput)
      .add("m_desInputZh", &EditTaskView::m_desInputZh)
      .add("m_typeDropdown", &EditTaskView::m_typeDropdown)
      .add("m_tipsUIMap", &EditTaskView::m_tipsUIMap)
      .add("m_tipsInMap", &EditTaskView::m_tipsInMap)
      .add("m_mapName", &EditTaskView::m_mapName)
      .add("m_targetDescrib", &EditTaskView::m_targetDescrib)
      .add("m_targetDescribZh", &EditTaskView::m_targetDescribZh)
      .add("m_finishCinemaIdx", &EditTaskView::m_finishCinemaIdx)
      .add("m_ToggleMianTask", &EditTaskView::m_ToggleMianTask)
      .add("m_reward", &EditTaskView::m_reward)
      .add("m_rewardnum", &EditTaskView::m_rewardnum)
      .add("m_nexttask", &EditTaskView::m_nexttask)
      .add("m_taskKillData", &EditTaskView::m_taskKillData)
      .add("m_killdataMonster", &EditTaskView::m_killdataMonster)
      .add("m_killdataNum", &EditTaskView::m_killdataNum)
      .add("m_taskCollectData", &EditTaskView::m_taskCollectData)
      .add("m_collectData", &EditTaskView::m_collectData)
      .add("m_collectDataNum", &EditTaskView::m_collectDataNum)
      .add("m_taskPowerData", &EditTaskView::m_taskPowerData)
      .add("m_PowerDataNum", &EditTaskView::m_PowerDataNum);
}
