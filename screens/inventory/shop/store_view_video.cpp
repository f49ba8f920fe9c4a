// The main shop's free coins: a rewarded video pays 5 gold, five times a day, with a minute of
// cool-down between two videos shown as a countdown on the watch button's place.
#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/ads_script.hpp"
#include "player/local_clock.hpp"
#include "player/player_data.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/shop/store_view.hpp"

using vorn::Common::byLanguage;

namespace {

constexpr int kVideosPerDay = 5;
constexpr int kCoinsPerVideo = 5;

}  // namespace

void StoreView::watch() {
  if (PlayerData::m_watchNum > kVideosPerDay - 1) return toast(byLanguage("Daily limit reached!", "每天仅限五次!"));
  // One video at a time: a second press while the first has not reported would pay twice.
  if (watching()) return;
  engine::log::info("开始观看");
  videoToken_ = AdsScript::mVideoCallback.add([this](bool isSuccess, const std::string& name) { watchSuccess(isSuccess, name); });
  AdsScript::RequestVideo("");
}

void StoreView::watchSuccess(bool isSuccess, const std::string&) {
  if (isSuccess) {
    PlayerData::Gold(PlayerData::Gold() + kCoinsPerVideo);
    PlayerData::m_watchNum += 1;
    PlayerData::m_lastWatchTime = local_clock::now();
    isCalc = true;
    toast(byLanguage("Get five coins!", "获得5金币!"));
    vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_BuyEvent, nullptr);
  } else {
    toast(byLanguage("Failed!", "观看失败!"));
  }
  AdsScript::mVideoCallback.remove(videoToken_);
  videoToken_ = 0;
}

void StoreView::countDown() {
  if (!isCalc) return;
  engine::GameObject* panel = gameObject()->child(0);
  engine::GameObject* timeButton = hud_nodes::child(panel, "bg/btn_time");
  engine::GameObject* adButton = hud_nodes::child(panel, "bg/btn_ad");
  const int64_t elapsed = vorn::Common::culture::secondsOf(local_clock::now()) -
                          vorn::Common::culture::secondsOf(PlayerData::m_lastWatchTime);
  if (elapsed < vorn::Global::WATCHAD_INTERVAL) {
    hud_nodes::show(timeButton, true);
    hud_nodes::show(adButton, false);
    engine::GameObject* label = timeButton ? timeButton->child(0) : nullptr;
    if (auto* text = label ? label->getComponent<engine::ui::Text>() : nullptr)
      text->setText(vorn::Global::GetTime(static_cast<float>(vorn::Global::WATCHAD_INTERVAL - elapsed)));
    return;
  }
  isCalc = false;
  hud_nodes::show(timeButton, false);
  hud_nodes::show(adButton, true);
}
