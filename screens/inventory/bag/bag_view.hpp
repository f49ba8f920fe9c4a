#pragma once
// The bag (dialog 12, "Prefabs/view/bag"), opened by the HUD's bag button on the maps away from
// home: the carried bag as a grid on two pages (normal items sorted by stars, and the special
// items of the missions), a header with HP and power, and the equipment panel (five armour
// slots, three weapon slots with their loaded ammunition, attack, defences and resistances).
// A press on a cell or a filled slot opens the detail panel with the item's actions; the
// ammunition chooser and the repair panel open over the equipment panel (ItemScreen).
//
// The bag also has a companion's form (m_isRole false, the companion in teamData), drawn and
// acted on with the storehouse's companion code; nothing opens it today.
//
// Three lessons of the prologue's tutorial run inside the bag: equipping the first weapon
// (lesson 2), a companion's equipment (lesson 6, companion's form only) and repairing (lesson
// 13). Their steps are the operations of the lessons group below, which the tutorial defines
// (bag_view_teach.cpp); the bag calls them where the lessons need them.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/inventory/actions/item_screen.hpp"
#include "screens/inventory/slot_item.hpp"

class GuideOverlay;
class TabviewView;
namespace vorn {
class DataBundle;
}

enum BagPage { page_normal = 1, page_mission = 2 };

class BagView : public ItemScreen {
 public:
  // ---- Layout and state (besides ItemScreen's) ----
  std::vector<slotItem> m_normalSlot;  // cells of the normal page
  std::vector<slotItem> m_taskSlot;    // cells of the mission page
  std::vector<slotItem>* m_usedSlot = &m_normalSlot;  // the cells the grid draws
  engine::Ref<engine::GameObject> m_datailWeapon;  // detail panel of the companion's own weapon
  BagPage m_curPage = page_normal;
  int m_seleSlotIndex = -1;  // count of the last pressed cell: what a discard removes
  engine::Ref<engine::ui::Text> m_SlotText;
  engine::Ref<engine::ui::Image> m_btnNormal;
  engine::Ref<engine::ui::Image> m_btnTask;
  std::string m_select;    // a page tab chosen
  std::string m_unselect;  // a page tab not chosen
  engine::Ref<engine::ui::Image> m_curSelectSlotImg;  // the last pressed cell
  std::string m_slotSelectImg;    // a cell pressed
  std::string m_SlotunselectImg;  // a cell not pressed
  engine::Ref<engine::GameObject> m_RootBg;  // the body that slides in
  engine::Ref<engine::GameObject> mTeachPanel;  // the lesson's pointer overlay while a step runs
  engine::Ref<TeammateData> teamData;           // the companion of the companion's form
  engine::Ref<engine::GameObject> m_teachTargetObj;  // the weapon cell the equip lesson points at
  engine::Ref<engine::GameObject> repairObjOne;  // first target of the repair lesson
  engine::Ref<engine::GameObject> repairObjTwo;  // second target of the repair lesson
  bool isExeuatTeach = false;  // the repair lesson runs: the detail panel leaves the pointer alone

  // ---- Pages and grid ----
  void keyNormal();
  void keyTask();
  void keyExit();
  void reloadData() override;
  void flushNormalSlot();
  void flushTaskSlots();
  void sortSlot(std::vector<slotItem>& cells);
  int ScrollCellNum();
  engine::GameObject* scrollListItem(TabviewView* tabview, int row);
  void slotChange(const std::string& broadcastName, vorn::DataBundle* bundle);

  // ---- Detail panel ----
  // From a grid cell: its instance id and the count it shows.
  void showDetail(int idx, int num);
  // From an equipment slot.
  void showDetail(const MaterialRef& mb);

  // ---- Header and equipment panel ----
  void updateRoleAttribute() override;
  void updatePlayerIns();
  void updatePlayerIns_TeamMate();

  // ---- Lessons (defined by the prologue's tutorial) ----
  // Lesson 2: started when the bag starts with the lesson open; points at m_teachTargetObj.
  engine::Routine excuteTeach();
  // Lesson 2: the detail panel slid in while the pointer is shown (and no repair lesson runs).
  void teachPointAtUse();
  // Lesson 2: the player's equip button pressed while the pointer is shown: completes the
  // lesson and points at the close button.
  void teachPointAtExit();
  // Lesson 6: 0 from every redraw of the companion's panel while it is open; 1 from the layout.
  void teammateTeach(int idx);
  // Lesson 13: started by the detail panel of the crowbar (data id 36) while it is open.
  engine::Routine excuteTeachRepair();
  // Lesson 13: the repair panel opened while the pointer is shown.
  void teachRepairTwo();
  // Lesson 13: its end, called by name ("compoleteRepairTeach").
  void compoleteRepairTeach();
  // Hides repairTip (bound to the tip).
  void hideRepairTip();

  static void reflect(engine::Fields<BagView>& f);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;
  void initView(std::shared_ptr<vorn::UI::uiParam> param) override;
  engine::Routine initViewFinish() override;

  const Rules& rules() const override;
  TeammateData* companion() const override;
  engine::GameObject* companionWeaponPanel() const override { return m_datailWeapon.get(); }
  void wear(const MaterialRef& piece) override;
  void unwear(const MaterialRef& piece) override;
  void returnShots(int dataId, int count) override;
  void consumeOne(const MaterialRef& item) override;
  void discard(const MaterialRef& item) override;
  int freeSlots() const override;
  void onDetailShown() override;
  void onPlayerEquip() override;
  void onRepairPanelOpen() override;

 private:
  void pressCell(engine::GameObject* cell, int position, const slotItem& item);
  void showPage(BagPage page);
  // The lessons' pointer overlay: the running step's, made under the canvas when there is none.
  GuideOverlay* teachPointer();
  void pointAt(engine::GameObject* target, bool hastweener);
  void dropTeachPointer();
  bool m_listening = false;
  int m_selectedCell = -1;  // position of the pressed cell on the page, -1 none
};
