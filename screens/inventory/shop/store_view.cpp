/*
 * Draws the shop's tabs and lists, passes purchases on and animates their result. start finds the
 * layout's parts, binds the buttons and draws the hot tab; after that a list button runs
 * chooseTab, which has showShopItem rebuild one list from shop_goods::forSale. A buy button checks
 * the gold and hands the good's id to GameControl. The gold broadcast then reaches refreshMoneyUI,
 * which relies on two remembered values: m_currType for the list to rebuild and m_buyType for the
 * animation to play. The broadcast listeners added in start are taken off in onDestroy.
 */
#include "screens/inventory/shop/store_view.hpp"

#include <utility>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/host/link_opener.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/ads_script.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/local_clock.hpp"
#include "player/player_data.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/shop/shop_goods.hpp"
#include "world/control/game_control.hpp"

using vorn::BroadcastCenter;
using vorn::Common::byLanguage;
using vorn::Common::GameData;
using vorn::Common::ShopItem;

namespace {

// Used twice with opposite signs: start lifts the two parts by it and initViewFinish brings them
// down again.
constexpr float kSlideDistance = 500;
constexpr float kSlideSeconds = 0.5f;
constexpr int kGiftCells = 3;
constexpr float kHeldFrames = 2;
constexpr float kAnimationPop = 0.35f, kAnimationHold = 0.8f, kAnimationFade = 0.4f;

engine::ui::Text* textAt(engine::GameObject* root, std::string_view path) { return hud_nodes::part<engine::ui::Text>(root, path); }

// A path the layout lacks is skipped silently, so a missing label does not stop the rest from
// being filled.
void setText(engine::GameObject* root, std::string_view path, const std::string& value) {
  if (auto* text = textAt(root, path)) text->setText(value);
}

void setSprite(engine::GameObject* root, std::string_view path, const std::string& sprite, bool nativeSize) {
  auto* image = hud_nodes::part<engine::ui::Image>(root, path);
  if (!image) return;
  image->setSprite(sprite);
  if (nativeSize) image->setNativeSize();
}

void clearChildren(engine::GameObject* content) {
  if (!content) return;
  // Counting upwards works because destroy is deferred: the children keep their places until the
  // loop is done.
  for (size_t i = 0; i < content->childCount(); ++i) {
    engine::GameObject* child = content->child(i);
    // Out of the layout at once; the object itself goes at the end of the frame.
    child->setActive(false);
    engine::destroy(child);
  }
}

engine::ui::Button* buttonAt(engine::GameObject* root, std::string_view path) {
  return hud_nodes::part<engine::ui::Button>(root, path);
}

// The layout's labels and the message keys of their texts.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"Panel/tabs/title", "key_shop_title"},
    {"Panel/tabs/buttons/but_hot/Text", "key_shop_hot"},
    {"Panel/tabs/buttons/but_weapon/Text", "key_shop_weapon"},
    {"Panel/tabs/buttons/but_equip/Text", "key_shop_equip"},
    {"Panel/tabs/buttons/but_supply/Text", "key_shop_supply"},
    {"Panel/tabs/buttons/but_coin/Text", "key_shop_coin"},
    {"Panel/tabs/buttons/but_freeCoin/Text", "key_shop_freeCoin"},
    {"Panel/tabs/buttons/but_daily/Text", "key_shop_daily"},
    {"Panel/tabs/btn_share/Text", "key_shop_share"},
    {"Panel/Panel (1)/empty", "key_shop_empty"},
    {"Panel/bg/title", "key_shop_freeCoin"},
    {"Panel/bg/des", "key_shop_freeCoinDes"},
    {"Panel/bg/btn_ad/Text", "key_shop_watch"},
    {"Panel/Panel (1)/Panel_normal/DailyPanel/img_title/Text", "key_daily_title"},
    {"Panel/Panel (1)/Panel_normal/DailyPanel/img_tip/Text", "key_daily_tip"},
    {"Panel/Panel (1)/Panel_normal/DailyPanel/btn_hasget/Text", "key_hasget"},
    {"Panel/CloseButton/Text", "key_dialog_close"},
};

}  // namespace

// Of the tab buttons only m_button_freeCoin is listed. The others, and m_DailyPanel, are looked up
// by name in start, so renaming those nodes in the layout breaks the lookup.
void StoreView::reflect(engine::Fields<StoreView>& f) {
  f.inherit<BaseUI>()
      .add("m_pancel", &StoreView::m_pancel)
      .add("m_pancel_hot", &StoreView::m_pancel_hot)
      .add("m_shopContent", &StoreView::m_shopContent)
      .add("m_shopContent_Hot", &StoreView::m_shopContent_Hot)
      .add("m_shopItem", &StoreView::m_shopItem)
      .add("m_shopItem_Hot", &StoreView::m_shopItem_Hot)
      .add("m_buttonPancel", &StoreView::m_buttonPancel)
      .add("m_goldNumTxt", &StoreView::m_goldNumTxt)
      .add("m_button_freeCoin", &StoreView::m_button_freeCoin)
      .add("m_shopSlider", &StoreView::m_shopSlider)
      .add("m_shopSlider2", &StoreView::m_shopSlider2)
      .add("m_getFreeCoin", &StoreView::m_getFreeCoin)
      .add("m_rootOne", &StoreView::m_rootOne)
      .add("m_rootTwo", &StoreView::m_rootTwo)
      .add("m_buyAnim_1", &StoreView::m_buyAnim_1)
      .add("m_buyAnim_2", &StoreView::m_buyAnim_2)
      .add("m_buyAnim_3", &StoreView::m_buyAnim_3)
      .add("m_buyAnim_4", &StoreView::m_buyAnim_4)
      .add("sharedUrl", &StoreView::sharedUrl)
      .add("m_sharedBtn", &StoreView::m_sharedBtn)
      .add("m_emptyTip", &StoreView::m_emptyTip);
}

void StoreView::awake() {
  // The HUD's daily routine asks for the sign-in tab by name.
  bindMethod("openDialyPanel", [this] {
    // Before start the tabs and the sign-in panel have not been looked up yet, so an early request
    // is only remembered; the last line of start carries it out.
    if (started()) return openDialyPanel();
    openDailyOnStart_ = true;
  });
}

void StoreView::start() {
  BaseUI::start();
  engine::GameObject* tabs = m_buttonPancel.get();
  m_button_hot = buttonAt(tabs, "but_hot");
  m_button_weapon = buttonAt(tabs, "but_weapon");
  m_button_equip = buttonAt(tabs, "but_equip");
  m_button_supply = buttonAt(tabs, "but_supply");
  m_button_coin = buttonAt(tabs, "but_coin");
  m_button_daily = buttonAt(tabs, "but_daily");
  // The paths resolved from here on are relative to the view's first child, so that child has to
  // stay first in the layout.
  engine::GameObject* first = gameObject()->child(0);
  m_DailyPanel = hud_nodes::child(first, "Panel (1)/Panel_normal/DailyPanel");
  applyLabels();
  // The hot list is the one drawn below, so its button begins as the chosen one, the state
  // makeOnlyNotInteractable keeps for later choices.
  if (m_button_hot) m_button_hot->setInteractable(false);
  bindTabs();
  showShopItem(shopType_hotSell, true);
  if (m_goldNumTxt) m_goldNumTxt->setText(vorn::Common::culture::formatInt(PlayerData::Gold()));
  BroadcastCenter::addListener(GameData::BROADCAST_BuyEvent, vorn::listen(this, &StoreView::refreshMoneyUI));
  setScrollBars(1);
  for (engine::GameObject* part : {m_rootOne.get(), m_rootTwo.get()}) {
    if (!part) continue;
    if (auto* rect = part->getComponent<engine::ui::RectTransform>()) rect->sync();
    part->transform().translate({0, kSlideDistance});
  }
  // Whole seconds since the last video. A cool-down that began before the shop was opened goes on:
  // if the interval were 60 and the last video 20 seconds old, isCalc would start true. A last
  // watch time later than now gives a negative difference, which is also below a positive
  // interval.
  const int64_t sinceVideo = vorn::Common::culture::secondsOf(local_clock::now()) -
                             vorn::Common::culture::secondsOf(PlayerData::m_lastWatchTime);
  if (sinceVideo < vorn::Global::WATCHAD_INTERVAL) isCalc = true;
  for (const char* picture : {"img_title", "img_tip"})
    if (auto* image = hud_nodes::part<engine::ui::Image>(m_DailyPanel.get(), picture)) image->setNativeSize();
  // Called by hand to show the state as it is at opening, since the broadcast registered next only
  // tells of later moments. The handler uses neither argument, so empty ones do.
  handleRedDot({}, nullptr);
  BroadcastCenter::addListener(GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT, vorn::listen(this, &StoreView::handleRedDot));
  if (auto* close = buttonAt(first, "CloseButton")) close->onClick.addListener([this] { Exit(); });
  // Every button of the shop clicks first; the sign-in claim alone is silent.
  if (auto* watchButton = buttonAt(first, "bg/btn_ad")) watchButton->onClick.addListener([this] {
    AudioManager::playAudio("au_Click");
    watch();
  });
  if (m_sharedBtn) {
    m_sharedBtn->gameObject()->setActive(!sharedUrl.empty());
    m_sharedBtn->onClick.addListener([this] {
      AudioManager::playAudio("au_Click");
      shared();
    });
  }
  if (openDailyOnStart_) openDialyPanel();
}

engine::Routine StoreView::initViewFinish() {
  co_await engine::nextFrame();
  for (engine::GameObject* part : {m_rootOne.get(), m_rootTwo.get()}) {
    if (!part) continue;
    // The move is relative to where start left the part: 500 up, then 500 down, so it lands on its
    // layout place. Without the earlier lift it would end 500 units too low.
    engine::tween::localMove(&part->transform(), {0, -kSlideDistance}, kSlideSeconds)
        .setRelative()
        .setEase(engine::Ease::OutBack)
        .setTarget(part);
  }
}

void StoreView::onDestroy() {
  // Object and method must be the same pairs that start registered; a listener left behind would
  // be called on a destroyed view.
  BroadcastCenter::removeListener(GameData::BROADCAST_BuyEvent, vorn::listen(this, &StoreView::refreshMoneyUI));
  BroadcastCenter::removeListener(GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT, vorn::listen(this, &StoreView::handleRedDot));
  // A shop closed while its video has not reported must not be told of it.
  if (videoToken_ != 0) AdsScript::mVideoCallback.remove(videoToken_);
  // Back at 0, watching() no longer reports a request under way.
  videoToken_ = 0;
  BaseUI::onDestroy();
}

void StoreView::update() {
  countDown();
  holdNormalList();
}

void StoreView::applyLabels() {
  // These paths begin at the view itself, one level above the ones start resolves from its first
  // child.
  for (const auto& [path, key] : kLabels) setText(gameObject(), path, GameData::getMsgBykeyStr(key));
}

// ---- tabs ------------------------------------------------------------------------------------

void StoreView::bindTabs() {
  // The coin and free-coin buttons share shopType_money, so the type alone cannot tell them apart;
  // chooseTab therefore gets the button as well. The supply tab lists the gift type.
  const std::pair<engine::ui::Button*, int> lists[] = {
      {m_button_hot.get(), shopType_hotSell},  {m_button_weapon.get(), shopType_weapon},
      {m_button_equip.get(), shopType_equip},  {m_button_supply.get(), shopType_gift},
      {m_button_coin.get(), shopType_money},   {m_button_freeCoin.get(), shopType_money},
  };
  for (const auto& [button, type] : lists) {
    if (!button) continue;
    button->onClick.addListener([this, button = engine::Ref<engine::ui::Button>(button), type = type] {
      AudioManager::playAudio("au_Click");
      chooseTab(type, button.get());
    });
  }
  // Kept out of the table above because it opens a panel and has no goods type of its own.
  if (m_button_daily) m_button_daily->onClick.addListener([this] {
    AudioManager::playAudio("au_Click");
    openDialyPanel();
  });
}

void StoreView::chooseTab(int type, engine::ui::Button* chosen) {
  const bool hot = chosen == m_button_hot.get();
  if (!hot) {
    // Arms holdNormalList, which then sets the bar to 1 again in the following updates. The hot
    // tab has its own bar and does not arm it.
    isClick = true;
    if (m_shopSlider) m_shopSlider->setValue(1);
  }
  hud_nodes::show(m_DailyPanel.get(), false);
  // Decided by the button and not by the type, so the plain coin tab shows the same goods without
  // the free-coin panel.
  hud_nodes::show(m_getFreeCoin.get(), chosen == m_button_freeCoin.get());
  showShopItem(type, true);
  makeOnlyNotInteractable(chosen);
  // Tells refreshMoneyUI which list to rebuild when the gold changes.
  m_currType = type;
}

void StoreView::makeOnlyNotInteractable(engine::ui::Button* chosen) {
  // Sets every tab on each call, so the earlier choice needs no undoing. A null choice would leave
  // all the tabs clickable.
  for (engine::ui::Button* tab : {m_button_hot.get(), m_button_weapon.get(), m_button_equip.get(), m_button_supply.get(),
                                  m_button_coin.get(), m_button_freeCoin.get(), m_button_daily.get()})
    if (tab) tab->setInteractable(tab != chosen);
}

void StoreView::setScrollBars(float value) {
  if (m_shopSlider) m_shopSlider->setValue(value);
  if (m_shopSlider2) m_shopSlider2->setValue(value);
}

// After the first choice of a tab other than hot, the normal list is held at its top for two
// frames, while its new rows settle.
void StoreView::holdNormalList() {
  // Once the hold has run out, IsInitSlider is false and this returns at once, so later tab
  // choices rely on the single setValue in chooseTab.
  if (!IsInitSlider || !isClick) return;
  sliderTimer += 1;
  if (m_shopSlider) m_shopSlider->setValue(1);
  // The counter reads 1, 2, 3 in successive updates and only 3 exceeds kHeldFrames, so the bar is
  // set in three updates before the hold ends.
  if (sliderTimer > kHeldFrames) IsInitSlider = false;
}

// ---- the lists -------------------------------------------------------------------------------

void StoreView::showShopItem(int type, bool isReset) {
  const bool hot = type == shopType_hotSell;
  if (m_shopSlider) m_shopSlider->gameObject()->setActive(!hot);
  if (m_shopSlider2) m_shopSlider2->gameObject()->setActive(hot);
  // Only the list about to be shown is emptied. The other keeps its copies, hidden with its frame,
  // until a tab brings it back and rebuilds it.
  clearChildren(hot ? m_shopContent_Hot.get() : m_shopContent.get());
  hud_nodes::show(m_pancel.get(), !hot);
  hud_nodes::show(m_shopContent.get(), !hot);
  hud_nodes::show(m_pancel_hot.get(), hot);
  hud_nodes::show(m_shopContent_Hot.get(), hot);
  const std::vector<const ShopItem*> goods = shop_goods::forSale(type);
  for (const ShopItem* good : goods) {
    const auto& prefab = hot ? m_shopItem_Hot : m_shopItem;
    engine::GameObject* parent = hot ? m_shopContent_Hot.get() : m_shopContent.get();
    // Neither the prefab nor the parent changes from one good to the next, so the first failure
    // ends the loop.
    if (!prefab || !parent) break;
    engine::GameObject* copy = engine::instantiate(*prefab, parent);
    // Named by the good, so a scenario (and a reader of the tree) can tell the copies apart.
    copy->setName(vorn::Common::culture::formatInt(good->id));
    copy->setActive(true);
    if (hot)
      drawCard(copy, *good);
    else
      drawRow(copy, *good);
    drawOwnedAndBuy(copy, *good);
    copy->transform().setLocalScale({1, 1});
  }
  // A tab with nothing for gold says so rather than showing an empty frame (the sign-in and
  // free-coin panels cover it).
  hud_nodes::show(m_emptyTip.get(), goods.empty());
  // refreshMoneyUI passes false, so a purchase does not throw the player back to the top of the
  // list.
  if (isReset) setScrollBars(1);
}

// A card writes the whole name plain and keeps the picture's laid-out size, while a row colours
// the bracketed part and takes the sprite's own size.
void StoreView::drawCard(engine::GameObject* card, const ShopItem& good) {
  setText(card, "bg/namebg/name_txt", good.name);
  setText(card, "bg/buy_but/price_txt", shop_goods::priceText(good.price));
  setSprite(card, "bg/shopBg", good.shopImage, false);
  hud_nodes::show(hud_nodes::child(card, "bg/buy_but/Image"), true);
}

void StoreView::drawRow(engine::GameObject* row, const ShopItem& good) {
  engine::GameObject* detail = hud_nodes::child(row, "bg/detailPanel");
  const bool gift = good.shopType == shopType_gift;
  hud_nodes::show(detail, gift);
  // For a gift with two rewards, cells 0 and 1 are shown and cell 2 is hidden; rewards beyond the
  // third are not drawn. For other goods the loop does not run, as the whole detail panel is
  // hidden.
  for (int i = 0; gift && detail && i < kGiftCells; ++i) {
    engine::GameObject* cell = detail->child(static_cast<size_t>(i));
    const bool used = i < static_cast<int>(good.rewardIds.size());
    hud_nodes::show(cell, used);
    if (!used || !cell) continue;
    // find returns a pointer to a shared pointer, so there are two empty cases: an id the table
    // lacks and an entry that holds null. In both the cell keeps the prefab's sprite.
    const auto* item = GameData::m_materialData.find(good.rewardIds[static_cast<size_t>(i)]);
    if (auto* image = cell->getComponent<engine::ui::Image>(); image && item && *item) image->setSprite((*item)->m_icon);
    // The two lists may differ in length: two ids with the single count 5 are labelled 5 and 0.
    const int count = i < static_cast<int>(good.rewardNums.size()) ? good.rewardNums[static_cast<size_t>(i)] : 0;
    if (engine::GameObject* label = cell->child(0))
      if (auto* text = label->getComponent<engine::ui::Text>()) text->setText(vorn::Common::culture::formatInt(count));
  }
  setText(row, "bg/namebg/name_txt", shop_goods::rowName(good.name));
  setText(row, "bg/buy_but/price_txt", shop_goods::priceText(good.price));
  setText(row, "bg/des_txt", good.des);
  setSprite(row, "bg/shopBg", good.shopImage, true);
  hud_nodes::show(hud_nodes::child(row, "bg/buy_but/Image"), true);
}

void StoreView::drawOwnedAndBuy(engine::GameObject* copy, const ShopItem& good) {
  const bool owned = shop_goods::owned(good);
  hud_nodes::show(hud_nodes::child(copy, "haveSell"), owned);
  setText(copy, "haveSell/Text", GameData::getMsgBykeyStr("key_shop_owned"));
  engine::GameObject* buy = hud_nodes::child(copy, "bg/buy_but");
  hud_nodes::show(buy, !owned);
  if (auto* button = buy ? buy->getComponent<engine::ui::Button>() : nullptr) {
    // Leaves the listener added next as the only one set from code, so one click asks for one
    // purchase.
    button->onClick.removeAllListeners();
    // The id is captured, not a reference to the good: the shop table can be cleared and reloaded
    // while the copy is on screen, and buyCommodity looks the good up afresh.
    button->onClick.addListener([this, id = good.id] {
      AudioManager::playAudio("au_Click");
      buyCommodity(id);
    });
  }
}

// ---- buying ----------------------------------------------------------------------------------

void StoreView::buyCommodity(int id) {
  const ShopItem* good = GameData::m_shopItemData.find(id);
  if (!good) return engine::log::error("StoreView.buyCommodity: the shop table has no good ", id);
  // Set before GameControl is called, so that a gold broadcast sent from within that call already
  // finds the right type for its animation.
  m_buyType = good->shopType;
  // Compared as float because a price may have a fraction. Exact gold is enough: 100 gold buys a
  // good at 100, while one at 100.5 brings the toast.
  if (static_cast<float>(PlayerData::Gold()) >= good->price) {
    // Without a GameControl the click has no effect, as no gold is taken here.
    if (GameControl::s_InstanceExists()) GameControl::s_Instance()->buyCommodity(id);
    return;
  }
  toast(byLanguage("Insufficient fund", "货币不足"));
}

void StoreView::refreshMoneyUI(const std::string&, vorn::DataBundle*) {
  if (m_goldNumTxt) m_goldNumTxt->setText(vorn::Common::culture::formatInt(PlayerData::Gold()));
  // The rebuild asks shop_goods::owned again for each good listed, which is how a bought good
  // changes from its buy button to the owned mark.
  showShopItem(m_currType, false);
  // m_buyType stays: a later gold broadcast (a rewarded coin) plays the last good's animation.
  playBuyAnimation(m_buyType);
}

void StoreView::playBuyAnimation(int shopType) {
  std::shared_ptr<const engine::Prefab> animation;
  if (shopType == shopType_hotSell || shopType == shopType_weapon || shopType == shopType_equip ||
      shopType == shopType_gift)
    animation = m_buyAnim_2;
  else if (shopType == shopType_money)
    animation = m_buyAnim_1;
  // m_buyType is -1 until a good is chosen and matches neither branch, so a gold change before
  // that plays nothing. A prefab not set in the layout ends here too.
  if (!animation) return;
  // Every animation plays over the view and goes with its end (or with the view).
  engine::GameObject* copy = engine::instantiate(*animation, gameObject());
  copy->setActive(true);
  engine::Transform& t = copy->transform();
  t.setLocalScale({0.4f, 0.4f});
  engine::tween::scale(&t, 1.0f, kAnimationPop).setEase(engine::Ease::OutBack).setTarget(copy);
  // The callbacks below can come after the copy is gone, for instance when the shop is closed
  // meanwhile. The Ref then tests false, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> self = copy;
  auto fadeOut = [self] {
    if (!self) return;
    auto* group = self->getComponent<engine::ui::CanvasGroup>();
    // Without a CanvasGroup there is nothing to fade, so the copy is removed at once instead of
    // staying on screen.
    if (!group) return engine::destroy(self.get());
    engine::tween::fade(group, 0, kAnimationFade).onComplete([self] {
      if (self) engine::destroy(self.get());
    });
  };
  // The wait starts together with the pop, so it covers both: 0.35 + 0.8 = 1.15 seconds, then 0.4
  // of fading, about 1.55 in all.
  engine::tween::wait(kAnimationPop + kAnimationHold).setTarget(copy).onComplete(fadeOut);
}

void StoreView::handleRedDot(const std::string&, vorn::DataBundle*) {
  engine::GameObject* tab = m_button_daily ? m_button_daily->gameObject() : nullptr;
  // The dot is lit as long as getDailyReward is false.
  hud_nodes::show(hud_nodes::child(tab, "warning"), !vorn::Global::getDailyReward);
  // A date that came while the shop is open lets the sign-in panel pay out.
  if (m_DailyPanel && m_DailyPanel->activeInHierarchy()) updateDialyPanel();
}

void StoreView::Exit() {
  // The click is played here and not in the close button's listener, so other callers of Exit
  // sound the same.
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_view_mainShopView, false);
}

void StoreView::shared() {
  if (sharedUrl.empty()) return;
  engine::host::openLink(sharedUrl);
}

void StoreView::toast(const std::string& msg) {
  // The toast is placed on the view's own RectTransform; without one the message is dropped.
  if (auto* canvas = gameObject()->getComponent<engine::ui::RectTransform>())
    ShowToast(canvas, msg, engine::Color::white(), "ui/Toast", 20, false);
}

ENGINE_COMPONENT(StoreView)
