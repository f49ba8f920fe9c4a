#pragma once
// The trader screen (dialog 7, "Prefabs/view/ShopView"): the trader's portrait, its current
// offers in a grid, a deal panel for the chosen offer with a count stepper and two ways to pay
// (goods from the bag, or gold), and the bag as a grid with a detail panel and discard. It
// works on the trader's own offer list, so a deal lowers the stock the trader keeps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui.hpp"
#include "player/material_base.hpp"
#include "screens/inventory/slot_item.hpp"
#include "world/npc/npc_materia.hpp"

class NpcScript;
class ScrollList;
class TabviewView;
namespace vorn {
class DataBundle;
}

class ShopView : public vorn::UI::BaseUI {
 public:
  engine::Ref<NpcScript> m_npc;
  std::vector<NpcMateriaRef> m_npcMaterias;  // the trader's current offers (shared)
  std::vector<slotItem> m_npcSlot;
  std::vector<slotItem> m_normalSlot;
  std::vector<slotItem>* m_usedSlot = &m_normalSlot;
  engine::Ref<ScrollList> m_npcView;   // the offers, 4 a row
  engine::Ref<ScrollList> m_listView;  // the bag, 4 a row
  int m_npcNumOfRow = 4;
  int m_numOfRow = 4;
  NpcMateriaRef m_dealMateria;
  int m_dealNum = 0;
  engine::Ref<engine::GameObject> m_dealBg;
  engine::Ref<engine::ui::Image> m_NpcImage;
  engine::Ref<engine::ui::Text> m_SlotText;
  engine::Ref<engine::ui::Text> m_goldText;
  engine::Ref<engine::GameObject> m_detailPanel;
  engine::Ref<engine::GameObject> m_detailMask;
  MaterialRef m_curSelectedMaterial;
  int m_curSeletSlotNum = 0;

  void initView(std::shared_ptr<vorn::UI::uiParam> param) override;
  engine::Routine initViewFinish() override;
  // Binds the screen to a trader's current offers and portrait; nothing for null.
  void setNpcItem(NpcScript* npc);
  // Fills the deal panel for the offer of the item; num is the stock its cell shows.
  void ChooseItem(int dataIdx, int num);
  // Barter: pays with the goods the offer asks.
  void BuyItem();
  // Pays with gold.
  void GoldBuyItem();
  // The count stepper.
  void stepDown();
  void stepUp();

  void showDetail(int idx, int num);
  void keyExitDetail();
  void keyRemoveMaterial();
  void keyExit();

  void flushNpcItem();
  void reloadData();
  int NpcCellNum();
  engine::GameObject* NpcListItem(TabviewView* tabview, int row);
  int ScrollCellNum();
  engine::GameObject* scrollListItem(TabviewView* tabview, int row);
  void slotChange(const std::string& broadcastName, vorn::DataBundle* bundle);

  static void reflect(engine::Fields<ShopView>& f);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  // The stock of the offer in the deal panel, truncated; 0 when none is chosen.
  int dealStock() const;
  // One unit's need of goods times the count, rounded up once: what is checked and what is taken.
  static int neededUnits(float perUnit, int count);
  // The refusals barter and gold share (sold out, no count, above the stock, no room), each with
  // its sound and toast.
  bool dealRefused(bool plainCountToast);
  void drawDealPanel(int dataIdx);
  void drawDealCount();
  void endDeal(int dataId, int count);
  void chooseFirstOffer();
  void toast(const std::string& msg);
  void plainToast(const std::string& msg);
  engine::ui::RectTransform* toastCanvas();

};
