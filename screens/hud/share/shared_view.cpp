/*
 * Offers either a review or a share, depending on PlayerData::isPingLun, and reports when neither
 * can be done. A review press goes through sendToReview and then closes the dialog after a short
 * delay. A share press adds a listener to FaceBookUtils, and sharedEnd takes the answer and
 * removes it. shareToken_ ties these together: 0 means no listener is registered, and onDestroy
 * relies on it to clean up.
 */
#include "screens/hud/share/shared_view.hpp"

#include <utility>

#include "engine/core/component_registry.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/services/face_book_utils.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_language.hpp"
#include "screens/hud/hud_nodes.hpp"

namespace {

// The blocks' labels and the message keys of their texts.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"Panel/review/Text", "key_share_reviewDes"},
    {"Panel/review/btn_review/Text", "key_share_review"},
    {"Panel/share/Text", "key_share_shareDes"},
    {"Panel/share/btn_share/Text", "key_share_share"},
};

// The HUD's review link: this build has no store page to send the player to.
bool sendToReview() {
  // The HUD is told of the press, yet the answer stays false, so goPinglun takes its "not
  // available" branch and isPingLun is left alone.
  if (GameView* hud = world_links::hud()) hud->goShared();
  return false;
}

}  // namespace

void sharedView::reflect(engine::Fields<sharedView>& f) {
  f.inherit<BaseUI>()
      .add("m_enImage", &sharedView::m_enImage)
      .add("m_chImage", &sharedView::m_chImage)
      .add("m_pinglun", &sharedView::m_pinglun)
      .add("m_fenxiang", &sharedView::m_fenxiang)
      .add("m_body", &sharedView::m_body)
      .add("m_btnPinglun", &sharedView::m_btnPinglun)
      .add("m_btnShare", &sharedView::m_btnShare)
      .add("m_btnExit", &sharedView::m_btnExit)
      .add("sharedUrl", &sharedView::sharedUrl)
      .add("sharedTip", &sharedView::sharedTip);
}

void sharedView::awake() {
  // Gives the method the name that goPinglun passes to invoke; the two strings must match for the
  // delayed close.
  bindMethod("keyExit", [this] { keyExit(); });
}

void sharedView::start() {
  const bool simplified = vorn::Global::m_curLanguage == vorn::res_Location_ch;
  if (m_chImage) m_chImage->gameObject()->setActive(simplified);
  if (m_enImage) m_enImage->gameObject()->setActive(!simplified);
  // One flag drives both lines with opposite sense, so exactly one of the two blocks is asked to
  // show.
  hud_nodes::show(m_pinglun.get(), !PlayerData::isPingLun);
  hud_nodes::show(m_fenxiang.get(), PlayerData::isPingLun);
  for (const auto& [path, key] : kLabels)
    if (auto* label = hud_nodes::part<engine::ui::Text>(gameObject(), path))
      label->setText(vorn::Common::GameData::getMsgBykeyStr(key));
  BaseUI::start();
  if (m_btnPinglun) m_btnPinglun->onClick.addListener([this] { goPinglun(); });
  if (m_btnShare) m_btnShare->onClick.addListener([this] { shared(); });
  if (m_btnExit) m_btnExit->onClick.addListener([this] { keyExit(); });
}

engine::Routine sharedView::initViewFinish() {
  co_await engine::nextFrame();
  if (!m_body) co_return;
  engine::Transform& t = m_body->transform();
  // Starts from nothing and grows to full size; OutBack carries it a little past 1 before it
  // settles.
  t.setLocalScale({0, 0});
  engine::tween::scale(&t, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack).setTarget(m_body.get());
}

void sharedView::onDestroy() {
  // The listener captures this, so it must not outlive the dialog when the player closes it before
  // the share has answered.
  if (shareToken_ != 0) FaceBookUtils::FaceBookInstance().mShareCallBack.remove(shareToken_);
  shareToken_ = 0;
  BaseUI::onDestroy();
}

void sharedView::goPinglun() {
  if (sendToReview())
    PlayerData::isPingLun = true;
  else
    notAvailable(true);
  // The delay leaves the dialog up for 0.6 seconds after the press, whichever branch was taken.
  invoke("keyExit", kCloseAfterReview);
}

void sharedView::shared() {
  // One listener at a time: it takes itself off when the share has answered.
  if (shareToken_ == 0)
    shareToken_ = FaceBookUtils::FaceBookInstance().mShareCallBack.add(
        [this](bool isSuccess, const std::string& result) { sharedEnd(isSuccess, result); });
  // Called once the listener is in place and its token stored, so an answer given during the call
  // itself still reaches sharedEnd. A second press while waiting sends another request but adds no
  // second listener.
  FaceBookUtils::FaceBookInstance().shareFeed(sharedUrl, sharedTip, shredContex, sharedDescription, sharedImageurl);
}

void sharedView::sharedEnd(bool isSuccess, const std::string&) {
  FaceBookUtils::FaceBookInstance().mShareCallBack.remove(shareToken_);
  // Back to 0, so the next press can register again and onDestroy has nothing left to remove.
  shareToken_ = 0;
  if (isSuccess)
    PlayerData::isShared = true;
  else
    notAvailable(false);
}

void sharedView::keyExit() { vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialog_sharedView, false); }

// Uses the HUD's toast if asked to and a HUD exists; otherwise the toast goes on the dialog's own
// canvas, and without a RectTransform there is none.
void sharedView::notAvailable(bool onHud) {
  const std::string msg = hud_language::pick("Sharing is not available in this version.", "此版本暂不支持分享。");
  // The dialog closes soon after a review press: the HUD's toast outlives it.
  if (GameView* hud = onHud ? world_links::hud() : nullptr) return hud->showDefaultToast(msg);
  if (auto* canvas = gameObject()->getComponent<engine::ui::RectTransform>())
    ShowToast(canvas, msg, engine::Color::white(), "ui/Toast", 20, false);
}

ENGINE_COMPONENT(sharedView)
