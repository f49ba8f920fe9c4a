#pragma once
// The main shop (dialog 16, "Prefabs/view/StoreView"): gold goods on tabs (hot cards, then rows
// of weapons, armour, supplies and coins), free coins for watching rewarded videos, and the daily
// sign-in panel. The shop grants nothing itself: a purchase goes to GameControl::buyCommodity,
// and the shop redraws when the gold broadcast comes back.
//
// Opened by the HUD's shop button, by the locked cells of the bag grids and by the HUD's daily
// routine, which sends "openDialyPanel" once the dialog exists.
#include <memory>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/shop_item.hpp"
#include "framework/ui/base_ui.hpp"

namespace vorn {
class DataBundle;
}

class StoreView : public vorn::UI::BaseUI {
 public:
  engine::Ref<engine::GameObject> m_pancel;            // frame of the normal list
  engine::Ref<engine::GameObject> m_pancel_hot;        // frame of the hot list
  engine::Ref<engine::GameObject> m_shopContent;       // the rows
  engine::Ref<engine::GameObject> m_shopContent_Hot;   // the cards
  std::shared_ptr<const engine::Prefab> m_shopItem;      // a row
  std::shared_ptr<const engine::Prefab> m_shopItem_Hot;  // a card
  engine::Ref<engine::GameObject> m_buttonPancel;      // the tab buttons, by name
  engine::Ref<engine::ui::Text> m_goldNumTxt;
  engine::Ref<engine::ui::Button> m_button_hot, m_button_weapon, m_button_equip, m_button_supply, m_button_coin;
  engine::Ref<engine::ui::Button> m_button_freeCoin;  // set in the layout
  engine::Ref<engine::ui::Button> m_button_daily;     // its child "warning" is the red dot
  engine::Ref<engine::ui::Scrollbar> m_shopSlider;     // of the normal list
  engine::Ref<engine::ui::Scrollbar> m_shopSlider2;    // of the hot list
  int m_currType = shopType_hotSell;
  bool isClick = false;       // a tab other than hot has been chosen
  bool IsInitSlider = true;   // the normal list is still to be held at its top
  float sliderTimer = 0;      // frames it has been held
  engine::Ref<engine::GameObject> m_getFreeCoin;  // the free-coin panel
  engine::Ref<engine::GameObject> m_DailyPanel;   // the sign-in panel
  engine::Ref<engine::GameObject> m_rootOne, m_rootTwo;  // the two parts that slide in
  bool isCalc = false;  // the cool-down between videos is counted
  int m_buyType = -1;   // shop type of the last good bought here: chooses the buy animation
  std::shared_ptr<const engine::Prefab> m_buyAnim_1, m_buyAnim_2, m_buyAnim_3, m_buyAnim_4;
  std::string sharedUrl;  // the link shared() opens; none in this build, so its button hides
  engine::Ref<engine::ui::Button> m_sharedBtn;
  engine::Ref<engine::GameObject> m_emptyTip;  // shown over a list with nothing for sale

  // Rebuilds the list of one shop type; isReset moves both lists back to their top.
  void showShopItem(int type, bool isReset);
  void buyCommodity(int id);
  void refreshMoneyUI(const std::string& broadcastName, vorn::DataBundle* bundle);
  void handleRedDot(const std::string& broadcastName, vorn::DataBundle* bundle);
  void Exit();
  void shared();

  // Free coins.
  void watch();
  void watchSuccess(bool isSuccess, const std::string& name);
  // A rewarded video has been asked for and has not reported yet.
  bool watching() const { return videoToken_ != 0; }

  // The daily sign-in.
  void openDialyPanel();
  void updateDialyPanel();
  void keyGetDailyReward();

  engine::Routine initViewFinish() override;

  static void reflect(engine::Fields<StoreView>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void bindTabs();
  void chooseTab(int type, engine::ui::Button* chosen);
  void makeOnlyNotInteractable(engine::ui::Button* chosen);
  void drawCard(engine::GameObject* card, const vorn::Common::ShopItem& good);
  void drawRow(engine::GameObject* row, const vorn::Common::ShopItem& good);
  void drawOwnedAndBuy(engine::GameObject* copy, const vorn::Common::ShopItem& good);
  void setScrollBars(float value);
  void playBuyAnimation(int shopType);
  void countDown();
  void holdNormalList();
  void applyLabels();
  void drawDailyCell(engine::GameObject* cell, int rewardId, bool received);
  void toast(const std::string& msg);

  int videoToken_ = 0;
  bool openDailyOnStart_ = false;
};
