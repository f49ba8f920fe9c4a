// The main shop's daily tab: the seven rewards of the current sign-in week, the days already
// received marked, and the claim of today's reward. The panel holds no state: every opening
// redraws from the sign-in state of Global.
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "player/local_clock.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/shop/store_view.hpp"

using vorn::Global;
using vorn::Common::GameData;

namespace {

// The number shown is one-based: position 0 gives day 1. Where the translated text holds "%d" the
// number replaces it; a text without the placeholder gets the number appended after a space, so
// the day is still shown.
std::string dayLabel(size_t position) {
  std::string label = GameData::getMsgBykeyStr("key_daily_day");
  const size_t at = label.find("%d");
  const std::string day = vorn::Common::culture::formatInt(int64_t(position) + 1);
  return at == std::string::npos ? label + " " + day : label.replace(at, 2, day);
}

void setText(engine::GameObject* node, std::string_view path, const std::string& value) {
  if (auto* text = hud_nodes::part<engine::ui::Text>(node, path)) text->setText(value);
}

}  // namespace

// Selects the money page first, because the daily panel is shown within it, then swaps the
// free-coin node for the panel and redraws it.
void StoreView::openDialyPanel() {
  showShopItem(shopType_money, true);
  makeOnlyNotInteractable(m_button_daily.get());
  if (m_shopSlider) m_shopSlider->setValue(1);
  m_currType = shopType_money;
  isClick = true;
  hud_nodes::show(m_getFreeCoin.get(), false);
  hud_nodes::show(m_DailyPanel.get(), true);
  updateDialyPanel();
}

void StoreView::updateDialyPanel() {
  engine::GameObject* panel = m_DailyPanel.get();
  if (!panel) return;
  const std::vector<int> week = Global::currentWeek();
  engine::GameObject* cells = hud_nodes::child(panel, "itemPanel");
  // dailySignNum leaves out a claim made today, which stands in getDailyReward. With dailySignNum
  // at 2, two cells are marked before today's claim and three after it.
  const size_t received = static_cast<size_t>(Global::dailySignNum) + (Global::getDailyReward ? 1 : 0);
  for (size_t i = 0; cells && i < cells->childCount(); ++i) {
    engine::GameObject* cell = cells->child(i);
    // The layout may hold more cells than the week has rewards. Such a cell is hidden and skipped,
    // so week is never read past its end.
    hud_nodes::show(cell, i < week.size());
    if (i >= week.size()) continue;
    setText(cell, "txt_day", dayLabel(i));
    drawDailyCell(cell, week[i], i < received);
  }
  hud_nodes::show(hud_nodes::child(panel, "btn_hasget"), Global::getDailyReward);
  engine::GameObject* get = hud_nodes::child(panel, "btn_get");
  hud_nodes::show(get, !Global::getDailyReward);
  // Without a date from the time server nothing is paid: the button says why and takes no tap.
  const bool dated = Global::hasServerDate();
  setText(get, "Text", dated ? GameData::getMsgBykeyStr("key_receive") : GameData::getMsgBykeyStr("key_daily_wait"));
  if (auto* button = hud_nodes::part<engine::ui::Button>(get)) {
    button->setInteractable(dated);
    // Each redraw binds the button again, so the old listener has to go first; otherwise one tap
    // would call the claim once for every redraw so far.
    button->onClick.removeAllListeners();
    button->onClick.addListener([this] { keyGetDailyReward(); });
  }
}

void StoreView::drawDailyCell(engine::GameObject* cell, int rewardId, bool received) {
  const vorn::Common::DailySignData* reward = GameData::m_dailySignData.find(rewardId);
  // Two lookups in a row: the reward id gives the sign-in record, whose own m_rewardId gives the
  // item. An item entry can exist and still be empty, hence the double test below. Without an item
  // the name is blanked and the icon left alone.
  const auto* item = reward ? GameData::m_materialData.find(reward->m_rewardId) : nullptr;
  if (auto* icon = hud_nodes::part<engine::ui::Image>(cell, "img_icon"); icon && item && *item) icon->setSprite((*item)->m_icon);
  setText(cell, "txt_name", item && *item ? (*item)->m_Name : std::string());
  setText(cell, "txt_num", reward ? vorn::Common::culture::formatInt(reward->m_rewardNum) : std::string());
  hud_nodes::show(hud_nodes::child(cell, "img_receive"), received);
}

void StoreView::keyGetDailyReward() {
  // Tests again what the button shows, so a call after today's claim or before the server date
  // pays nothing.
  if (Global::getDailyReward || !Global::hasServerDate()) return;
  const std::vector<int> week = Global::currentWeek();
  // dailySignNum serves as the zero-based index of today's reward: 2 takes the third entry. A
  // negative value becomes huge in the cast, so the one comparison rejects both ends.
  const vorn::Common::DailySignData* reward =
      static_cast<size_t>(Global::dailySignNum) < week.size()
          ? GameData::m_dailySignData.find(week[static_cast<size_t>(Global::dailySignNum)])
          : nullptr;
  // Leaves before a flag is set, so the day stays unclaimed.
  if (!reward) {
    engine::log::error("daily sign-in: day ", Global::dailySignNum, " of the week has no reward in the sign-in table");
    return;
  }
  // The flags and the time are set before the save, so that the file is written with the claim and
  // the goods together. A failed save is reported by a toast; the claim stands in memory.
  Global::getDailyReward = true;
  Global::needSaveDailySign = true;
  Global::lastGetDailySignTime = local_clock::now();
  playerMaterialManager::AddMaterial(reward->m_rewardId, reward->m_rewardNum);
  if (!PlayerData::saveToFile()) toast(vorn::Common::byLanguage("Save failed!", "保存失败!"));
  // Comes after the flag, so that today's cell is marked and btn_get gives way to btn_hasget.
  updateDialyPanel();
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT, nullptr);
}
