#pragma once
// The collect pick list (dialog 6, "Prefabs/view/CollectView"): opened when a yield cannot go
// straight into the bag (a collect point's yield, a caught fish, a task reward). It shows the
// items on offer (3 cells a row) and the bag (5 cells a row); the player moves items into the
// bag one cell at a time or all at once, may look at and discard bag items to make room, and
// closes it. Whatever is still offered then goes back to the opener through m_onclose, once.
//
// The opener, right after LoadDialg and before the dialog starts: sets isFromTask for a task
// reward, adds its handler to m_onclose, calls setPickItem and, in the prologue,
// teachCollectDelay.
#include <memory>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/event.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/custom_text.hpp"
#include "player/material_base.hpp"
#include "screens/inventory/pick_items.hpp"
#include "screens/inventory/slot_item.hpp"

class ScrollList;
class TabviewView;
namespace vorn {
class DataBundle;
}

class CollectView : public vorn::UI::BaseUI {
 public:
  using OnClose = vorn::Event<const PickItems&>;

  engine::Ref<CustomText> m_viewName;          // the title
  engine::Ref<CustomText> m_buttonName;        // the take-all button's label
  engine::Ref<ScrollList> m_listView;          // the bag grid, 5 cells a row
  engine::Ref<ScrollList> m_pickView;          // the pick list, 3 cells a row
  int m_seleSlotIndex = -1;                    // count of the selected bag cell: what discard removes
  std::vector<slotItem> m_normalSlot;
  std::vector<slotItem>* m_usedSlot = &m_normalSlot;
  std::vector<slotItem> m_pickedSlot;
  engine::Ref<engine::GameObject> m_detailPanel;
  int m_numOfRow = 5;
  int m_numOfPickRow = 3;
  engine::Ref<engine::ui::Text> m_SlotText;
  PickItems m_pickedItem;
  OnClose m_onclose;
  engine::Ref<engine::GameObject> mTeachPanel;
  engine::Ref<engine::GameObject> m_rootGm;  // the body that slides in
  bool isFromTask = false;
  engine::Ref<engine::GameObject> m_taskTip;  // the warning when a task reward is closed
  MaterialRef m_curSelectedMaterial;

  // The items to offer; with isCollect false (a task reward) the title and button take the
  // reward texts.
  void setPickItem(const PickItems& dic, bool isCollect);
  // The collect lesson's pointer on the take-all button, 0.2 s later.
  void teachCollectDelay();
  void teachCollect();

  // Buttons.
  void keyCollectAll();
  void keyExit();
  void keyExitFromTask();
  void noExitFromTask();
  void keyExitDetail();
  void keyRemoveMaterial();
  void keyAddSlot();

  // Cells.
  void PickItem(int dataIdx, int num);
  void showDetail(int idx);

  // Grids.
  void reloadData();
  void flushNormalSlot();
  void flushPickedItem();
  int ScrollCellNum();
  engine::GameObject* scrollListItem(TabviewView* tabview, int row);
  int PickCellNum();
  engine::GameObject* PickListItem(TabviewView* tabview, int row);
  void slotChange(const std::string& broadcastName, vorn::DataBundle* bundle);

  static void reflect(engine::Fields<CollectView>& f);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  // The closing steps shared by close, the task-reward confirmation and a take-all that
  // emptied the list.
  void closeSteps(bool withClick);
  void setPlayerStill(bool still);
  void toast(const std::string& msg);
  engine::ui::RectTransform* toastCanvas();

  bool closed_ = false;
};
