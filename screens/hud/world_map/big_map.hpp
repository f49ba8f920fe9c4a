#pragma once
// The world map (dialog 10, "Prefabs/view/BigMapView"): a scrolling picture of the whole world
// with one node per map. It shows which maps are unlocked (a cloud cover withdraws region by
// region along a fixed order, and a locked map's node is dimmed with a lock), where the player
// is, where the tracked tasks lead, and a description of a map; from it the player travels to
// any unlocked map. Travelling from home first packs: the same dialog in transfer mode
// (toPickup) shows the storehouse on five pages beside the bag and the loadout, and carries the
// warehouse lesson. Opened by the HUD (showBigMap, showPickUpView); while it is open the player
// character's collider and the move stick are off, so no map trigger reacts.
//
// Its code is in several files: big_map.cpp (opening, start, closing, travel and the map
// nodes), big_map_description.cpp (the description panel), big_map_transfer.cpp (the transfer
// panel) and big_map_teach.cpp (the warehouse lesson).
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui.hpp"
#include "screens/inventory/slot_item.hpp"
#include "screens/inventory/store_pages.hpp"

class ScrollList;
class TabviewView;
namespace vorn {
class DataBundle;
}

class bigMap : public vorn::UI::BaseUI {
 public:
  // ---- the map ---------------------------------------------------------------------------
  engine::Ref<engine::GameObject> m_content;         // the scrolling world picture with a node per map
  engine::Ref<engine::ui::Graphic> m_cloud;          // the drifting cloud layer over the picture
  engine::Ref<engine::GameObject> m_clouePawn;       // the cloud cover: child k covers region k + 1
  engine::Ref<engine::GameObject> m_playerPosImg;    // the player marker
  engine::Ref<engine::GameObject> m_mainTaskImg;     // the tracked main task's marker
  engine::Ref<engine::GameObject> m_normalTaskImg;   // the focused side task's marker
  bool toPickup = false;                             // transfer mode; set by the opener
  std::string curSelectMap;                          // the path of the last destination pressed
  int m_Mapid = 0;                                   // the map record described in the panel
  engine::Ref<engine::GameObject> m_curMapDes;       // the description panel
  engine::Ref<engine::GameObject> mask;              // the blocker behind it
  engine::Ref<engine::ui::Text> mapName;             // the panel's title
  engine::Ref<engine::GameObject> m_foodPance;       // item slots ("icon", "name")
  engine::Ref<engine::GameObject> m_monsterPance;    // monster slots ("icon", "name", "hp", "food")
  engine::Ref<engine::GameObject> m_noRescour;       // the note of a map without items
  engine::Ref<engine::GameObject> m_noMonster;       // the note of a map without monsters

  // ---- the transfer panel ----------------------------------------------------------------
  int m_numOfRow = 5;                                // cells a row, in both grids
  store_pages::PageTable m_materials;                // the storehouse's instances on its five pages
  Page_idx m_curPageIdx = Page_idx_wq;
  engine::Ref<engine::GameObject> m_ItemView;        // the item panel, hidden in map mode
  engine::Ref<ScrollList> m_bagView;
  engine::Ref<ScrollList> m_storeView;
  std::vector<slotItem> m_normalSlot;                // one cell per bag slot
  std::vector<engine::Ref<engine::ui::Button>> mpageBtns;  // the five tabs in Page_idx order, each with "txt_num"
  std::string m_spBtnNormal;                         // a tab's picture
  std::string m_spBtnSelected;                       // the shown page's tab's picture
  engine::Ref<engine::ui::Text> m_StoreNumText;      // "(N)"
  engine::Ref<engine::ui::Text> m_SlotText;          // "used/total"
  engine::Ref<engine::GameObject> m_equipRoot;       // "equip_0".."equip_4", "wp0".."wp2"

  // ---- the warehouse lesson --------------------------------------------------------------
  engine::Ref<engine::GameObject> mTeachPanel;       // its pointer overlay, while it points

  // Buttons of the map.
  void keyDestination(const std::string& str);
  void showMapDes(const std::string& str);
  void keyExitMapDes();
  void keyExit();
  // Sets off for m_nextMap of the game controller (travel, and the transfer panel's departure).
  void changeMap();

  // The transfer panel.
  void showPickItemView();
  void FillData();
  void flushNormalSlot();
  void sortSlot(store_pages::PageList& listSlot);
  void slotChange(const std::string& broadcastName, vorn::DataBundle* bundle);
  void updateRoleAttri();
  void keyPage(int idx);
  void keyExitView();
  void moveItem(int idx, int cell);
  int bagScrollCellNum();
  engine::GameObject* bagScrollListItem(TabviewView* tabview, int row);
  int StoreScrollCellNum();
  engine::GameObject* StorescrollListItem(TabviewView* tabview, int row);

  // The lesson's last pointer target.
  void completeTeach();

  static void reflect(engine::Fields<bigMap>& f);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
  // The warehouse lesson's first steps, a frame after the start.
  engine::Routine initViewFinish() override;

 private:
  // big_map.cpp
  void bindButtons();
  void setPlayerStill(bool still);
  void showTaskMarkers();
  void showPlayerPos();
  void openCloud();
  engine::GameObject* nodeOf(const std::string& shortMapName) const;
  void toast(const std::string& msg);
  // big_map_description.cpp
  void refreshMapData();
  // big_map_transfer.cpp
  void bindTransferButtons();
  engine::ui::Button* pageTab(int page) const;
  void drawPageTabs();
  void drawBagRow(engine::GameObject* node, int row);
  void drawStoreRow(engine::GameObject* node, int row);
  void redrawGrids();
  // big_map_teach.cpp
  bool lessonPending() const;
  void giveStarterFood();
  void pointAt(engine::GameObject* target, int textKey, engine::Vec2 hintPlace);
  void teachFoodTab();
  void teachAfterPage();
  void teachAfterMove();
  void endLesson();

  bool closing_ = false;
};
