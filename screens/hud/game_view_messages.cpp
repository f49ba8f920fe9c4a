// The HUD as the message sink of play: toasts, the UI-message broadcast, the hurt flash, the
// died panel with its revive, the fishing ring, the timed progress bar, the quick return home
// and the safe-room tip.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/world/camera.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/modal_pause.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/return_home.hpp"
#include "world/control/game_control.hpp"

using hud_nodes::show;

namespace {

constexpr int kToastSize = 20;
constexpr const char* kToastBackground = "ui/Toast";
// A full hurt flash lasts 0.7 seconds: 0.2 up to half opacity, then 0.5 back to clear.
constexpr float kFlashIn = 0.2f, kFlashOut = 0.5f, kFlashAlpha = 0.5f;
constexpr float kPanelDrop = 500, kPanelDropSeconds = 0.5f;
constexpr float kFishSeconds = 2;
constexpr float kQuickReturnSeconds = 2;
constexpr float kSafeTipRise = 500, kSafeTipSeconds = 0.75f;

// These numbers arrive as "type" in the broadcast's bundle, so senders depend on them and they
// must not be renumbered.
enum UIMessage_Type { UIMessage_Type_toast = 0, UIMessage_Type_dialog = 1, UIMessage_Type_topMsg = 2 };

}  // namespace

void GameView::showDefaultToast(const std::string& msg) {
  BaseUI::ShowToast(canvasRect(), msg, engine::Color::white(), kToastBackground, kToastSize, false);
}

void GameView::showDefaultToastDeley(const std::string& msg, float delay) {
  if (msg.empty()) return;
  // Zero or a negative delay shows the toast at once, without starting a coroutine.
  if (delay <= 0) return showDefaultToast(msg);
  // Each delayed toast keeps its own text.
  startCoroutine([](GameView* view, std::string text, float wait) -> engine::Routine {
    // View, text and wait are parameters rather than captures: a coroutine keeps its own copies of
    // parameters, while the captures of this temporary lambda would be gone once the wait ends.
    co_await engine::wait(wait);
    view->showDefaultToast(text);
  }(this, msg, delay));
}

void GameView::showDefaultToastHeightWithText(const std::string& msg, float delayTime) {
  // Stored before the empty check, so an empty message clears the text that showDefaultToastStr
  // would show, even though no toast follows.
  m_curShowItemDes = msg;
  if (msg.empty()) return;
  if (!m_Canvas) {
    engine::log::warning("showDefaultToastHeightWithText:m_Canvas==null");
    return;
  }
  // A second raised toast within the first one's delay must not take the first one's place:
  // each waits with its own text.
  startCoroutine([](GameView* view, std::string text, float wait) -> engine::Routine {
    co_await engine::wait(wait);
    BaseUI::ShowToast(view->canvasRect(), text, engine::Color::white(), kToastBackground, kToastSize, true);
  }(this, msg, delayTime));
}

void GameView::showDefaultToastStr() {
  // Shows the text stored last. After two raised toasts, "A" then "B", this shows "B", while the
  // waiting coroutines still show one each.
  BaseUI::ShowToast(canvasRect(), m_curShowItemDes, engine::Color::white(), kToastBackground, kToastSize, true);
}

void GameView::ShowMessageListener(const std::string& broadcastName, vorn::DataBundle* bundle) {
  if (broadcastName != vorn::Common::GameData::BROADCAST_UIMessage || !bundle) return;
  // A bundle without a type yields -1, which matches no kind and is dropped. Dialog messages are
  // not shown here either.
  const int type = bundle->getValue<int>("type", -1);
  const std::string content = bundle->getValue<std::string>("content", "");
  if (type == UIMessage_Type_toast) showDefaultToast(content);
  else if (type == UIMessage_Type_topMsg)
    BaseUI::ShowTopMsg(canvasRect(), content, engine::Color::white(), kToastBackground, kToastSize);
}

void GameView::showDamageEffect() {
  if (!m_damageEffect) return;
  for (size_t i = 0; i < m_damageEffect->childCount(); ++i) {
    engine::GameObject* node = m_damageEffect->child(i);
    auto* image = node->getComponent<engine::ui::Image>();
    if (!image) continue;
    // A second hit restarts the flash. Without the kill, the earlier fade would go on pulling at
    // the alpha and could switch the node off in the middle of the new flash.
    engine::tween::kill(image);
    image->setAlpha(0);
    node->setActive(true);
    // The reference is tested in both callbacks because the node may be destroyed while the flash
    // runs. The raw image pointer is used only after that test, since it belongs to the same node.
    engine::Ref<engine::GameObject> flash = node;
    engine::tween::fade(image, kFlashAlpha, kFlashIn).onComplete([image, flash] {
      if (!flash) return;
      engine::tween::fade(image, 0, kFlashOut).onComplete([flash] {
        if (flash) flash->setActive(false);
      });
    });
  }
}

void GameView::ShowRoleDiedPancel() {
  if (!roleDiedPancel) return;
  show(roleDiedMask.get(), true);
  roleDiedPancel->setActive(true);
  engine::Transform& panel = roleDiedPancel->transform();
  engine::tween::kill(&panel);
  // The resting place is recorded on the first showing and reused after that. If it rests at y =
  // 300, the drop starts at 800; reading the position again in mid-drop would take a raised point
  // for the resting place and push the panel higher each time.
  const engine::Vec2 place = m_diedPanelPlace.value_or(panel.position());
  m_diedPanelPlace = place;
  panel.setPosition(place + engine::Vec2{0, kPanelDrop});
  // Runs on real time: the panel still comes down while the game is stopped.
  engine::tween::move(&panel, place, kPanelDropSeconds)
      .setEase(engine::Ease::OutBack)
      .setTimeScaleIndependent()
      .setTarget(this)
      .onComplete([this, place] {
        if (roleDiedPancel) roleDiedPancel->transform().setPosition(place);
        // Play stops until the player revives; the pause key may not let it run meanwhile.
        vorn::ModalPause::hold(this);
      });
}

void GameView::returnHomeClick() {
  if (roleDiedPancel) engine::tween::kill(&roleDiedPancel->transform());
  // The hold was taken under this same object when the panel landed, so it has to be released
  // under it as well.
  vorn::ModalPause::release(this);
  engine::Time::setTimeScale(1);
  // The casts cut off fractions: with m_Hp at 99, a fifth is 19.8 and 19 is added. Half of an
  // m_power of 75 is passed on as 37.
  PlayerData::addCurHp(static_cast<int>(PlayerData::m_Hp * 0.2f));
  PlayerData::setPower(static_cast<int>(PlayerData::m_power * 0.5f));
  show(roleDiedPancel.get(), false);
  show(roleDiedMask.get(), false);
  returnCavas();
}

void GameView::returnCavas() {
  show(m_stopReturnBtn.get(), false);  // a quick return that arrives needs no stop button
  if (!GameControl::s_InstanceExists()) return;
  GameControl* control = GameControl::s_Instance();
  // Home is the safe room once it is unlocked and the cave exit until then. The destination has to
  // be set before toNextMap starts the change.
  const bool safeRoom = PlayerData::isMapUnlocked("Prefabs/map/SafeRoom");
  control->setNextMap(safeRoom ? "Prefabs/map/SafeRoom" : "Prefabs/map/CaveOut", 0, false, true);
  control->toNextMap();
}

void GameView::showFishCountDown(engine::Vec2 worldPosition) {
  if (!m_fishCountDown) return;
  // The world point is turned into a screen point once, so the ring does not follow if the camera
  // moves during the countdown.
  if (engine::Camera* camera = engine::Camera::main())
    m_fishCountDown->transform().setPosition(camera->worldToScreenPoint(worldPosition));
  m_fishCountDown->setActive(true);
  auto* ring = hud_nodes::part<engine::ui::Image>(m_fishCountDown.get(), "njd");
  if (!ring) return;
  // A new bite ends the old countdown quietly: its end would hide the ring of the new one.
  m_fishTween.kill();
  // Filled before the tween starts, since a countdown replaced halfway would leave the ring partly
  // empty.
  ring->setFillAmount(1);
  // The ring runs down evenly, a countdown the player can read.
  m_fishTween = engine::tween::fillAmount(ring, 0, kFishSeconds).setEase(engine::Ease::Linear).onComplete([this] {
    // Reached only when the two seconds run out: the ring goes first, then the controller resets
    // its fishing count. A countdown hidden earlier skips the reset.
    hideFishCountDown();
    if (GameControl::s_InstanceExists()) GameControl::s_Instance()->resetFishTimeCount();
  });
}

void GameView::hideFishCountDown() {
  m_fishTween.kill();
  // Refilled while out of use, so the next bite does not open with an empty ring.
  if (auto* ring = hud_nodes::part<engine::ui::Image>(m_fishCountDown.get(), "njd")) ring->setFillAmount(1);
  show(m_fishCountDown.get(), false);
}

void GameView::showTipLoading(float pecentTime, const std::string& txt, Action ua) {
  if (!m_tipLoading) return;
  m_tipLoading->setActive(true);
  if (auto* text = hud_nodes::part<engine::ui::Text>(m_tipLoading.get(), "Text")) text->setText(txt);
  auto* fill = hud_nodes::part<engine::ui::Image>(m_tipLoading.get(), "Image");
  if (!fill) return;
  // The previous bar must stop before a new one starts, or two tweens would drive the same fill
  // and the earlier action could still run.
  m_tipLoadingTween.kill();
  fill->setFillAmount(0);
  // Even speed makes the fill show the share of time passed: with pecentTime at 4, one second
  // gives a quarter.
  m_tipLoadingTween = engine::tween::fillAmount(fill, 1, pecentTime).setEase(engine::Ease::Linear);
  // The action runs when the bar is full. The panel is not hidden by that; disTipLoading has to be
  // called for it.
  if (ua) m_tipLoadingTween.onComplete(std::move(ua));
}

void GameView::disTipLoading() {
  show(m_tipLoading.get(), false);
  // Stopping the tween also drops its action, so a bar closed early does not count as finished.
  m_tipLoadingTween.kill();
  if (auto* fill = hud_nodes::part<engine::ui::Image>(m_tipLoading.get(), "Image")) fill->setFillAmount(0);
}

void GameView::makeReturnBar(float time, const std::string& text, bool breakable) {
  engine::GameObject* player = engine::Scene::current().findWithTag("Player");
  if (!player) {
    engine::log::warning("GameView: no player to carry home");
    return;
  }
  // The bar is made as a child of the player and therefore moves along with them.
  engine::GameObject* bar = engine::instantiate(m_returnBack, player);
  auto* channel = bar ? bar->getComponent<returnHome>() : nullptr;
  if (!channel) {
    engine::log::error("GameView: the return-home bar ", m_returnBack, " could not be made");
    // An object without the returnHome component would hang on the player and never finish, so it
    // is removed again.
    if (bar) engine::destroy(bar);
    return;
  }
  channel->returnTime = time;
  channel->tipText = text;
  channel->isCanBreak = breakable;
  bar->transform().setLocalPosition({0, 0});
  // Set as the last step, after the bar is fully prepared: returnHomes looks at it to tell whether
  // a bar runs, and stopReturnHome and keyBag use it to find the one to break.
  m_curReturnPrefab = bar;
}

void GameView::returnHomes() {
  // The global flag keeps a second press from starting another bar while a quick return is under
  // way.
  if (vorn::Global::m_isQuickBackHome) return;
  show(m_stopReturnBtn.get(), true);
  vorn::Global::m_isQuickBackHome = true;
  AudioManager::playAudio("au_Click");
  makeReturnBar(kQuickReturnSeconds, "", true);
  if (!m_curReturnPrefab) {
    // Nothing runs: the button may be pressed again.
    vorn::Global::m_isQuickBackHome = false;
    show(m_stopReturnBtn.get(), false);
  }
}

void GameView::stopReturnHome() {
  // The button goes in any case, but only a breakable bar is destroyed; one made by
  // showTipLoadingReturn carries on.
  show(m_stopReturnBtn.get(), false);
  if (!m_curReturnPrefab) return;
  auto* channel = m_curReturnPrefab->getComponent<returnHome>();
  if (channel && channel->isCanBreak) engine::destroy(m_curReturnPrefab.get());
}

// This return can't be broken off, so unlike returnHomes it neither shows the stop button nor sets
// the quick-return flag.
void GameView::showTipLoadingReturn(float time, const std::string& text) { makeReturnBar(time, text, false); }

void GameView::showUnlockSafeTip() {
  if (!isCanShowSafeRoomTip || !m_unlockSafeRoom) return;
  // Cleared only once the panel is known to exist, so the tip shows once per arming and is not
  // used up while the panel is missing. hideUnlockSafeTio does not arm it again.
  isCanShowSafeRoomTip = false;
  m_unlockSafeRoom->setActive(true);
  engine::GameObject* card = m_unlockSafeRoom->child(0);
  if (!card) return;
  // The panel's first child is the card that slides in, starting 500 above its parent's origin;
  // another child placed before it in the prefab would slide instead.
  card->transform().setLocalPosition({0, kSafeTipRise});
  engine::tween::localMove(&card->transform(), {0, 0}, kSafeTipSeconds).setEase(engine::Ease::OutBack);
}

void GameView::hideUnlockSafeTio() { show(m_unlockSafeRoom.get(), false); }
