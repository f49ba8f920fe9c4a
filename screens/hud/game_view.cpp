/*
 * Runs the HUD from creation to removal and draws its status areas. Waking prepares the methods
 * that are later called by name; starting binds the layout's buttons, draws the areas once from
 * the player record and then listens for broadcasts and weather changes. The redraw methods take
 * no values from their callers: they read the player record afresh, so they can be repeated
 * whenever something changes. What start registers outside the view, onDestroy withdraws, and the
 * two have to be kept in step.
 */
#include "screens/hud/game_view.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/modal_pause.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/clock/time_unit.hpp"
#include "player/player_data.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_unit.hpp"

using vorn::Common::GameData;
using hud_nodes::show;

namespace {

// How long a badge's description bubble stays open, in seconds, counted from the latest tap.
constexpr float kBadgeBubbleSeconds = 5;

}  // namespace

// Ties each layout field to a string key after taking over the base screen's fields. The key is
// separate from the member, so renaming a member does not change its key, while changing a string
// does. Runtime state such as the tip queue, the tweens and the clock counter is left out.
void GameView::reflect(engine::Fields<GameView>& f) {
  f.inherit<vorn::UI::BaseUI>()
      .add("m_moveStick", &GameView::m_moveStick)
      .add("m_atkStick", &GameView::m_atkStick)
      .add("m_WalkStateBtn", &GameView::m_WalkStateBtn)
      .add("m_walkStateImg", &GameView::m_walkStateImg)
      .add("m_runStateImg", &GameView::m_runStateImg)
      .add("m_btnCollectHnad", &GameView::m_btnCollectHnad)
      .add("m_btnCollectHnadBG", &GameView::m_btnCollectHnadBG)
      .add("m_tipLoading", &GameView::m_tipLoading)
      .add("m_mianTaskText", &GameView::m_mianTaskText)
      .add("m_childTaskText", &GameView::m_childTaskText)
      .add("m_changeMapBtn", &GameView::m_changeMapBtn)
      .add("m_workBenctBtn", &GameView::m_workBenctBtn)
      .add("m_workBenctBtnBg", &GameView::m_workBenctBtnBg)
      .add("m_btnBag", &GameView::m_btnBag)
      .add("m_headBut", &GameView::m_headBut)
      .add("m_headicon", &GameView::m_headicon)
      .add("m_damageEffect", &GameView::m_damageEffect)
      .add("m_objForDisInput", &GameView::m_objForDisInput)
      .add("m_minMapBtn", &GameView::m_minMapBtn)
      .add("m_optionBtn", &GameView::m_optionBtn)
      .add("m_timeText", &GameView::m_timeText)
      .add("m_dayText", &GameView::m_dayText)
      .add("m_goldText", &GameView::m_goldText)
      .add("m_weatherImg", &GameView::m_weatherImg)
      .add("m_quickUseBtn", &GameView::m_quickUseBtn)
      .add("m_selectedBulletPanel", &GameView::m_selectedBulletPanel)
      .add("m_bulletSelectedItem", &GameView::m_bulletSelectedItem)
      .add("m_missionFlashText", &GameView::m_missionFlashText)
      .add("m_btnCinema", &GameView::m_btnCinema)
      .add("m_fishCountDown", &GameView::m_fishCountDown)
      .add("m_stopReturnBtn", &GameView::m_stopReturnBtn)
      .add("m_btnTeamMate", &GameView::m_btnTeamMate)
      .add("m_btnTeamHouse", &GameView::m_btnTeamHouse)
      .add("m_saveSleep", &GameView::m_saveSleep)
      .add("m_teamPancel", &GameView::m_teamPancel)
      .add("m_shopBut", &GameView::m_shopBut)
      .add("m_quickUseMask", &GameView::m_quickUseMask)
      .add("m_teachRunImg", &GameView::m_teachRunImg)
      .add("m_teachEatImg", &GameView::m_teachEatImg)
      .add("m_cancelTrs", &GameView::m_cancelTrs)
      .add("roleDiedPancel", &GameView::roleDiedPancel)
      .add("roleDiedMask", &GameView::roleDiedMask)
      .add("m_shareTip", &GameView::m_shareTip)
      .add("m_rewardTip", &GameView::m_rewardTip)
      .add("m_returnBack", &GameView::m_returnBack)
      .add("m_returnHomeBut", &GameView::m_returnHomeBut)
      .add("m_EntranceSwitchPanel", &GameView::m_EntranceSwitchPanel)
      .add("m_fishingBtn", &GameView::m_fishingBtn)
      .add("m_healthBut", &GameView::m_healthBut)
      .add("m_noHealthBut", &GameView::m_noHealthBut)
      .add("m_changeWeaponTechImage", &GameView::m_changeWeaponTechImage)
      .add("m_naiLiIcon", &GameView::m_naiLiIcon)
      .add("m_unlockSafeRoom", &GameView::m_unlockSafeRoom)
      .add("isCanShowSafeRoomTip", &GameView::isCanShowSafeRoomTip)
      .add("m_teach_changeMap", &GameView::m_teach_changeMap)
      .add("m_reviveBtn", &GameView::m_reviveBtn)
      .add("m_stockBtn", &GameView::m_stockBtn)
      .add("m_unlockSafeCloseBtn", &GameView::m_unlockSafeCloseBtn);
}

// Gives null while there is no canvas, so callers have to be ready for a null node.
engine::GameObject* GameView::canvasNode(std::string_view path) const {
  return m_Canvas ? hud_nodes::child(m_Canvas->gameObject(), path) : nullptr;
}

// The canvas rectangle that the ammunition picker hands to the lesson overlay together with its
// target; null without a canvas.
engine::ui::RectTransform* GameView::canvasRect() const {
  return m_Canvas ? m_Canvas->gameObject()->getComponent<engine::ui::RectTransform>() : nullptr;
}

void GameView::awake() {
  // The attack stick ends a move only when the finger is lifted: one that springs back to the
  // centre by itself would release a charge the player is still holding.
  if (m_atkStick) m_atkStick->moveEndAtCenter = false;
  // Delayed calls name their method as a string, so each string here must match the one used by
  // the caller: showPiLaoDes, for example, invokes "hidePiLaoDes". The bindings are made in awake
  // so that they exist before start or a tap can ask for them.
  bindMethod("hidePiLaoDes", [this] { hidePiLaoDes(); });
  bindMethod("hideHealthDes", [this] { hideHealthDes(); });
  bindMethod("showDefaultToastStr", [this] { showDefaultToastStr(); });
  bindMethod("showShakeRun", [this] { showShakeRun(); });
  bindMethod("showChangemapTeachTwo", [this] { showChangemapTeachTwo(); });
  bindMethod("showCompleteTaskReward", [this] { showCompleteTaskReward(); });
}

// Binds the buttons first, then draws each area once, so the HUD shows current values without
// waiting for a first broadcast.
void GameView::start() {
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_BuyEvent, vorn::listen(this, &GameView::flushGold));
  BaseUI::start();
  bindLayoutButtons();
  setTaskText();
  updatePlayerAttribute();
  // Calls the broadcast handler directly for the first drawing. An empty name and a null bundle
  // are fine because flushGold reads neither; handleRedDot is called the same way below.
  flushGold({}, nullptr);
  flushTime();
  flushWeatherUI();
  // The view passes itself as the key under which onDestroy later removes this callback. The flag
  // records that the registration took place, so a view destroyed before its start has nothing to
  // withdraw.
  WeatherUnit::addweatherChangeResults([this] { flushWeatherUI(); }, this);
  m_weatherListened = true;
  flushQuickUseBtn(true);
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_UIMessage, vorn::listen(this, &GameView::ShowMessageListener));
  // Until the collect lesson is complete the bag button stays hidden. This has to follow
  // bindLayoutButtons, which sets up that same button for the bag or the storehouse.
  if (!PlayerData::isTeachComplete(teachIdx_collect)) show(m_btnBag.get(), false);
  handleRedDot({}, nullptr);
  // The sign-in panel opens by itself only when today's reward is still unclaimed and the player
  // is not new; otherwise the red dot is the only reminder.
  if (!vorn::Global::getDailyReward && !PlayerData::m_isNewPlayer) startCoroutine(openDailyPanel());
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT, vorn::listen(this, &GameView::handleRedDot));
}

// Removes the three broadcast listeners by building them again from the same object and method as
// in start, so a listener added there needs its matching line here.
void GameView::onDestroy() {
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, &GameView::ShowMessageListener));
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, &GameView::flushGold));
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, &GameView::handleRedDot));
  // The clock and the weather outlive the HUD: nothing of theirs may call it once it is gone.
  if (m_clockCounter) {
    // The callback is emptied before the counter is handed back, so it cannot reach this view even
    // if the clock unit no longer exists and the removal is skipped.
    m_clockCounter->mEndCallBack.clear();
    if (TimeUnit::s_InstanceExists()) TimeUnit::s_Instance()->removeTimeCount(m_clockCounter);
    m_clockCounter.reset();
  }
  if (m_weatherListened) WeatherUnit::removeweatherChangeResults(this);
  m_weatherListened = false;
  // Gives up a pause held in this view's name, so the game does not stay paused for a screen that
  // is gone.
  vorn::ModalPause::release(this);
  BaseUI::onDestroy();
}

// Redraws HP, power and the weapon bar together; the ammunition picker calls it after loading or
// unloading.
void GameView::updatePlayerAttribute() {
  // This only hides the away-from-home companion button; nothing here shows it again after the
  // player leaves home.
  if (GameControl::s_InstanceExists() && GameControl::s_Instance()->isInHome()) show(m_btnTeamMate.get(), false);
  using vorn::Common::culture::formatFloat;
  engine::GameObject* head = m_headicon.get();
  if (auto* t = hud_nodes::part<engine::ui::Text>(head, "txt_hp"))
    t->setText(formatFloat(PlayerData::m_curHp) + "/" + formatFloat(PlayerData::m_Hp));
  if (auto* t = hud_nodes::part<engine::ui::Text>(head, "txt_power"))
    t->setText(formatFloat(PlayerData::m_curPower) + "/" + formatFloat(PlayerData::m_power));
  if (auto* fill = hud_nodes::part<engine::ui::Image>(head, "hp_p"))
    fill->setFillAmount(PlayerData::m_Hp > 0 ? PlayerData::m_curHp / PlayerData::m_Hp : 0);
  if (auto* fill = hud_nodes::part<engine::ui::Image>(head, "power_p"))
    fill->setFillAmount(PlayerData::m_power > 0 ? PlayerData::m_curPower / PlayerData::m_power : 0);
  updateWeaponUI();
}

// Hiding wins over the health state: with isHide true both badges go, whatever isHealth says.
// Otherwise exactly one is asked to show, the healthy badge for true and the other for false.
void GameView::showHealthBut(bool isHide, bool isHealth) {
  show(m_healthBut.get(), !isHide && isHealth);
  show(m_noHealthBut.get(), !isHide && !isHealth);
}

namespace {

// A badge's bubble is its first child, so the order of children in the layout matters here.
engine::GameObject* bubbleOf(engine::GameObject* badge) { return badge ? badge->child(0) : nullptr; }

}  // namespace

// Opens the bubble and restarts its timer. Without the cancel, taps at 0 and 3 seconds would leave
// the first timer running and close the bubble at 5 seconds instead of 8.
void GameView::showPiLaoDes() {
  show(bubbleOf(m_noHealthBut.get()), true);
  cancelInvoke("hidePiLaoDes");
  invoke("hidePiLaoDes", kBadgeBubbleSeconds);
}

// Works like showPiLaoDes but with its own timer name, so the two bubbles close independently.
void GameView::showHealthDes() {
  show(bubbleOf(m_healthBut.get()), true);
  cancelInvoke("hideHealthDes");
  invoke("hideHealthDes", kBadgeBubbleSeconds);
}

void GameView::hidePiLaoDes() { show(bubbleOf(m_noHealthBut.get()), false); }
void GameView::hideHealthDes() { show(bubbleOf(m_healthBut.get()), false); }

void GameView::flushGold(const std::string&, vorn::DataBundle*) {
  if (m_goldText) m_goldText->setText(vorn::Common::culture::formatInt(PlayerData::Gold()));
}

// The shop's warning mark is the inverse of the daily-reward flag, read at the time of the call,
// so whoever changes the flag must broadcast for the mark to follow.
void GameView::handleRedDot(const std::string&, vorn::DataBundle*) {
  show(canvasNode("optionBg/btn_shop/warning"), !vorn::Global::getDailyReward);
}

engine::Routine GameView::openDailyPanel() {
  // The screen has to be chosen before LoadDialg, which is not told by its argument which one to
  // open.
  vorn::UI::UIManager::setNextDialg(vorn::UI::ui_view_view_mainShopView);
  engine::Ref<vorn::UI::BaseUI> shop = vorn::UI::UIManager::LoadDialg(nullptr);
  // Waits one frame so the new shop can get going before the message; the reference is tested
  // after the wait, and without a shop nothing is sent.
  co_await engine::nextFrame();
  // The main shop opens its sign-in panel by name: the shop's own screen answers it.
  if (shop) shop->gameObject()->sendMessage("openDialyPanel");
}

namespace {

// Skips a missing button, so a layout without some control still binds the rest. Listeners add up:
// binding the same button twice would run its handler twice per tap.
void onClick(engine::ui::Button* button, std::function<void()> handler) {
  if (button) button->onClick.addListener(std::move(handler));
}

// Without a path it looks for the button on the node itself, otherwise on the node at that path
// below it.
engine::ui::Button* buttonAt(engine::GameObject* node, std::string_view path = {}) {
  return hud_nodes::part<engine::ui::Button>(node, path);
}

}  // namespace

// Which of the layout's buttons call which of the HUD's own handlers. The game controller adds
// its own listeners to the sticks and to some of these buttons through the registrations.
void GameView::bindLayoutButtons() {
  if (engine::GameObject* bar = canvasNode("Image_wpbg")) {
    // The index is captured by value, so each slot keeps its own: "btnWp1" calls keyChangeWP(1)
    // and its "bulletbtn" calls keyChangeBullet(1).
    for (int i = 0; i < PlayerData::getWeaponCount(); ++i) {
      engine::GameObject* slot = hud_nodes::child(bar, "btnWp" + std::to_string(i));
      onClick(buttonAt(slot), [this, i] { keyChangeWP(i); });
      onClick(buttonAt(slot, "bulletbtn"), [this, i] { keyChangeBullet(i); });
    }
  }
  onClick(m_WalkStateBtn.get(), [this] { keyRun(); });
  onClick(m_btnCollectHnad.get(), [this] { keyCollect(); });
  onClick(m_changeMapBtn.get(), [this] { keyChangeMap(); });
  onClick(m_workBenctBtn.get(), [this] { keyWorkBenchClicked(); });
  onClick(m_saveSleep.get(), [this] { keySleepBtnClicked(); });
  onClick(m_minMapBtn.get(), [this] { keyMinMap(); });
  onClick(m_shopBut.get(), [this] { showMainShop(); });
  onClick(m_fishingBtn.get(), [this] { keyFishing(); });
  onClick(m_reviveBtn.get(), [this] { returnHomeClick(); });
  onClick(m_unlockSafeCloseBtn.get(), [this] { hideUnlockSafeTio(); });
  onClick(buttonAt(m_returnHomeBut.get()), [this] { returnHomes(); });
  onClick(buttonAt(m_stopReturnBtn.get()), [this] { stopReturnHome(); });
  onClick(buttonAt(m_healthBut.get()), [this] { showHealthDes(); });
  onClick(buttonAt(m_noHealthBut.get()), [this] { showPiLaoDes(); });
  onClick(buttonAt(m_rewardTip.get(), "btn_get"), [this] { GetReward(); });
  onClick(buttonAt(m_shareTip.get(), "btn_close"), [this] { closeShredTip(); });
  onClick(buttonAt(m_teamPancel.get(), "btn_exit"), [this] { CloseTeamerPancel(); });
  onClick(buttonAt(canvasNode("optionBg/btn_map")), [this] { showBigMap(); });
  onClick(buttonAt(canvasNode("task_panel")), [this] { keyTaskView(); });
  onClick(buttonAt(m_selectedBulletPanel.get()), [this] { keyDisBulletSelectPanel(); });
  if (m_EntranceSwitchPanel) onClick(buttonAt(m_EntranceSwitchPanel->gameObject(), "btn_close"), [this] { keyDisMapEntranceSwitch(); });
  // The tap target is the flash text's parent, the sliding tip, not the text itself.
  if (m_missionFlashText) onClick(buttonAt(m_missionFlashText->gameObject()->parent()), [this] { keyTaskTip(); });
  if (auto* arrow = hud_nodes::part<engine::ui::Image>(canvasNode("task_panel/mainTask/main/arrow")))
    onClick(buttonAt(arrow->gameObject()), [this, arrow] { keyMainTaskOpenFlag(arrow); });
  if (auto* arrow = hud_nodes::part<engine::ui::Image>(canvasNode("task_panel/childTask/side/arrow")))
    onClick(buttonAt(arrow->gameObject()), [this, arrow] { keyNormalTaskOpenFlag(arrow); });
  // Both handlers receive the quick-use node, not the button tapped, so the spare button and the
  // mask act on the same area.
  if (engine::GameObject* quick = m_quickUseBtn.get()) {
    onClick(buttonAt(quick, "btnSpare"), [this, quick] { keySpread(quick); });
    onClick(buttonAt(m_quickUseMask.get()), [this, quick] { keySpreadQuickUsedSelect(quick); });
  }
  // The developer's stock button exists only where the developer runs the game.
  const bool developer = vorn::Global::m_runingMode == Game_RuningMode_Debug || vorn::Global::m_runingMode == Game_RuningMode_Edit;
  if (m_stockBtn) {
    m_stockBtn->gameObject()->setActive(developer);
    onClick(m_stockBtn.get(), [this] { keyAddMateril(); });
  }
  // Play that starts at home has already asked for the storehouse before the HUD's first frame.
  if (GameControl::s_InstanceExists() && GameControl::s_Instance()->isInHome())
    setBagBtnShowStoreHouse();
  else
    setBagBtnShowBag();
}

ENGINE_COMPONENT(GameView)
