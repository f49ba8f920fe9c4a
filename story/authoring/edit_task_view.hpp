#pragma once
// The task editor, an authoring screen on its own scene ("Scenes/EditTask", game --author
// tasks): the game's task table as a two-level tree (top-level tasks, each followed by its
// children, which fold away), a form to add a top-level task, add a child or edit a task,
// deleting a task with all below it, the export (the task file "data/td.dt", its readable
// source and the tasks' texts in both languages) and the exit, which reloads the table from the
// file and ends the program. It edits GameData's table in place.
//
// Its controls are bound to the operations by the layout (OperationButton); every refusal is
// logged and shown as a toast, and a refused form stays open as it was typed. The tree marks the
// tasks a content script owns: that script's next run replaces what is edited there.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "framework/common/task_data.hpp"
#include "framework/ui/base_ui.hpp"
#include "story/authoring/authoring_texts.hpp"
#include "story/authoring/task_form.hpp"
#include "story/authoring/task_texts.hpp"

class EditTaskView : public vorn::UI::BaseUI {
 public:
  std::shared_ptr<vorn::Common::TaskData> m_curTask;
  std::shared_ptr<vorn::Common::TaskData> m_patentTask;
  int m_maxIdx = -1;
  bool m_isaddTask = false;
  // A top-level cell -> its child cells, for folding.
  std::map<engine::GameObject*, std::vector<engine::Ref<engine::GameObject>>> cells;
  std::vector<std::string> m_taskName;
  std::vector<int> m_taskNameIdx;
  std::unique_ptr<TaskTexts> m_texts;

  // Layout.
  engine::Ref<engine::ui::RectTransform> m_scrollContent;
  std::string m_TaskCell = "Prefabs/edit/taskCell";
  std::string m_TaskChildCell = "Prefabs/edit/taskChildCell";
  engine::Ref<engine::GameObject> m_addTaskPanel;
  engine::Ref<engine::ui::InputField> m_nameInput, m_desInput, m_tipsUIMap, m_tipsInMap, m_mapName, m_targetDescrib,
      m_finishCinemaIdx, m_reward, m_rewardnum;
  engine::Ref<engine::ui::InputField> m_nameInputZh, m_desInputZh, m_targetDescribZh;
  engine::Ref<engine::ui::Dropdown> m_typeDropdown, m_nexttask;
  engine::Ref<engine::ui::Toggle> m_ToggleMianTask;
  engine::Ref<engine::GameObject> m_taskKillData, m_taskCollectData, m_taskPowerData;
  engine::Ref<engine::ui::InputField> m_killdataMonster, m_killdataNum, m_collectData, m_collectDataNum, m_PowerDataNum;

  void updateScrollView();
  void keyAddMainTask();
  void keyAddChildTask(int task);
  void keyTaskDetail(int task);
  void DelteTask(int id);
  void childTaskVisiable(engine::GameObject* cell);
  void onDropValueChanged(int option);
  void keySave();
  void keyCancel();
  void keyExport();
  void keyExit();
  void clearPanel();

  void refuse(const AuthoringText& text, const std::string& detail = "");
  void report(const AuthoringText& text, const std::string& detail = "");

  static void reflect(engine::Fields<EditTaskView>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  TaskFormTexts readForm() const;
  void fillForm(const TaskFormTexts& form);
  void showForm();
  engine::GameObject* addCell(const std::string& prefab, int id);
};
