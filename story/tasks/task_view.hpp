#pragma once
// The task screen (dialog 9, "Prefabs/view/taskView"): the main task in progress, the open side
// tasks and the completed tasks, the two latter in lists that fold. Selecting a task shows its
// name, description, targets with the progress made and rewards in the detail panel; a side task
// can be made the tracked one, which the HUD's task panel then follows (m_flushUI, set by the
// opener). The lists are built once when the dialog starts; the counts are read on selection.
//
// The HUD opens it (GameView::keyTaskView) and hands it m_flushUI in its parameters.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/ui/button.hpp"
#include "framework/ui/base_ui.hpp"

namespace vorn::Common {
class TaskData;
}

class TaskView : public vorn::UI::BaseUI {
 public:
  using flushUI = std::function<void()>;

  // Layout.
  engine::Ref<engine::GameObject> m_mainTaskView;      // child "ItemList" holds the cell "mainCell"
  engine::Ref<engine::GameObject> m_normalTaskView;    // child 0 the title (with "btn_spread"/"Image"), cells after
  engine::Ref<engine::GameObject> m_completeTaskView;  // the same for the completed tasks
  engine::Ref<engine::GameObject> m_content;           // the scrolling content holding the three blocks
  // Cell templates: a side task (a text button with the child button "btnTrade") and a
  // completed task (a text button).
  std::shared_ptr<const engine::Prefab> m_normalCell;
  std::shared_ptr<const engine::Prefab> m_completeCell;
  engine::Ref<engine::GameObject> m_selectImg;  // the selection mark, moved into the selected cell
  engine::Ref<engine::GameObject> m_tradeImg;   // the tracked mark, in the tracked cell in place of its "btnTrade"
  engine::Ref<engine::GameObject> m_detailBg;   // the detail panel: "detailName", "detailDes"
  engine::Ref<engine::GameObject> m_rewardBg;   // "reward0" holds, three levels down, four cells "icon"/"num"
  // The first children are the four kill lines; then "Text" and "target" (which holds, three
  // levels down, the four item cells "icon"/"num"/"des").
  engine::Ref<engine::GameObject> m_targetBg;
  engine::Ref<engine::GameObject> m_NoKillSlot;  // shown with item targets, hidden with kill targets
  flushUI m_flushUI;                             // called after the tracked task changed
  engine::Ref<engine::GameObject> m_completeMask;  // a layout node the view never touches
  bool m_isNormalShow = false;
  bool m_isCompleteShow = false;
  engine::Ref<engine::ui::Button> m_tradeBtn;  // the track button of the detail panel
  engine::Ref<engine::GameObject> m_tradeCell;  // the tracked side task's cell, or none
  engine::Vec2 m_defaultContentSzie{417, 192};
  float m_normalTaskHeight = 0;    // the side cells' heights, + 12 each
  float m_completeTaskHeight = 0;  // the completed cells' heights, + 12 each
  engine::Ref<engine::GameObject> m_tarSlotPwn;  // the four item target cells
  int m_curselectedTaskIdx = -1;                 // the task the detail panel shows

  void flushTaskView();
  void createNormalTaskList();
  void createCompleteTaskList();
  void changeTrade(engine::GameObject* cell);
  void showDetail(int taskIdx, engine::GameObject* cell, bool complete);

  // Bound to the layout's buttons.
  void keyExit();
  void sprateTitle(engine::GameObject* trs);
  void keyTradeInDetail();
  void hideDetail();

  void showNormalTask();
  void disNormalTask();
  void showCompleteTask();
  void disCompleteTask();

  static void reflect(engine::Fields<TaskView>& f);

 protected:
  void start() override;

 private:
  // Unfolding a list shows its cells, turns its arrow and grows the list and the content by the
  // cells' summed height; folding hides them and shrinks both back.
  void foldList(engine::GameObject* list, bool& shown, float height, bool unfold);
  // A hidden cell of the task id under a list, which shows its detail when clicked; none (and a
  // log line naming what is left out) when the table lacks the task.
  engine::GameObject* addCell(engine::GameObject* list, const engine::Prefab& cellTemplate, int id, float& height,
                              std::string_view leftOut);
  void bindButtons();
  // Moves a mark into a cell, to a place given from the cell's pivot.
  void placeMark(engine::GameObject* mark, engine::GameObject* cell, engine::Vec2 local);
  void showKillTargets(const vorn::Common::TaskData& task);
  void showItemTargets(const vorn::Common::TaskData& task);
  void showRewards(const vorn::Common::TaskData& task);
};
