#pragma once
// The home storehouse (dialog 13, "Prefabs/view/storehouse"): everything the player owns at
// home on five pages chosen by tabs (weapons and ammunition, armour, food, medicine, other), one
// cell per stored instance, beside the attribute panel of the player (the HUD's bag button at
// home) or of a companion (m_isRole false, the companion in m_teamData, from the companion
// talk's give and treat buttons). The detail panel, the ammunition chooser and the repair panel
// are ItemScreen's; items never leave the storehouse here, so nothing asks for room.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "screens/inventory/actions/item_screen.hpp"
#include "screens/inventory/store_pages.hpp"

class TabviewView;
class TeammateData;

class StoreHouse : public ItemScreen {
 public:
  // ---- Set by the opener before the screen starts ----
  engine::Ref<TeammateData> m_teamData;  // the companion being equipped (m_isRole false)

  // ---- Pages and grid ----
  Page_idx m_curPageIdx = Page_idx_none;
  store_pages::PageTable m_materials;  // edited in place by the actions until the next rebuild
  engine::Ref<engine::ui::Text> m_numText;                // "(N)"
  std::vector<engine::Ref<engine::ui::Button>> mpageBtns;  // the five tabs, each with "txt_num"
  std::string m_spBtnNormal;    // a tab not chosen
  std::string m_spBtnSelected;  // the tab chosen
  engine::Ref<engine::GameObject> m_otherBut;  // buttons of the player's form only
  engine::Ref<engine::GameObject> m_detailPanel_weapon;  // detail of the companion's own weapon

  // Rebuilds the pages from the storehouse and writes "(N)".
  void FillData();
  void sortSlot(store_pages::PageList& listSlot);
  void keyPage(int idx);
  void keyExit();
  int ScrollCellNum();
  engine::GameObject* scrollListItem(TabviewView* tabview, int idx);
  void reloadData() override;

  // ---- Detail panel ----
  void keyDetail(const MaterialRef& mb);

  // ---- Attribute panel ----
  void updateRoleAttribute() override;
  void updateRoleAttribute_Player();
  void updateRoleAttribute_Temaer();

  // ---- The repair lesson: at home it is over at the first look at the crowbar ----
  engine::Routine excuteTeachRepair();
  void teachRepairTwo();
  void compoleteRepairTeach();
  void hideRepairTip();

  static void reflect(engine::Fields<StoreHouse>& f);

 protected:
  void start() override;

  const Rules& rules() const override;
  TeammateData* companion() const override;
  engine::GameObject* companionWeaponPanel() const override { return m_detailPanel_weapon.get(); }
  void wear(const MaterialRef& piece) override;
  void unwear(const MaterialRef& piece) override;
  void returnShots(int dataId, int count) override;
  void consumeOne(const MaterialRef& item) override;
  void discard(const MaterialRef& item) override;
  int freeSlots() const override;
  void onAmmunitionLoaded() override;

 private:
  store_pages::PageList& page(Page_idx idx) { return m_materials[static_cast<size_t>(idx)]; }
  void drawCell(engine::GameObject* cell, const MaterialRef& mb);
  void writeTabCounts(bool logged);
  // Takes the instance off the page it is listed on.
  void unlist(const MaterialRef& mb, Page_idx where);
};
