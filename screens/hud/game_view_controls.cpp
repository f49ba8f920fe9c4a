// The HUD's controls: the listener registrations of the sticks and buttons that the game
// controller wires at the end of loading, the walk/run toggle, the buttons that map triggers
// show and hide, and the HUD-wide switches.
#include <string>

#include "combat/player/player_logic.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_language.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "world/control/game_control.hpp"

using hud_nodes::show;

namespace {

// The check in keyRun is a plain less-than: power 59 is refused, while exactly 60 may run.
constexpr float kRunPowerNeeded = 60;
constexpr const char* kCollectDefaultIcon = "ui/common/battle/battle_bg_5";
constexpr const char* kChangeMapClosed = "ui/common/battle/battle_bg_20";
constexpr const char* kChangeMapOpen = "ui/common/battle/battle_bg_28";
constexpr float kEntranceSeconds = 0.5f;
constexpr float kChangeMapPointerDelay = 0.5f;

// Passes a missing component on as a null node, so callers can hand over unset HUD references
// without testing them first.
engine::GameObject* nodeOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }
engine::ui::Button* buttonOf(engine::GameObject* node) { return hud_nodes::part<engine::ui::Button>(node); }
engine::ui::Image* imageOf(engine::Component* c) { return hud_nodes::part<engine::ui::Image>(nodeOf(c)); }

// Null while no GameControl exists, for instance while none has been created; each caller has to
// test the result before using it.
GameControl* control() { return GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr; }

}  // namespace

// ---- Registrations ----

GameView::Token GameView::addMoveStickOnActiveDelegate(Action action) {
  // A result of 0 means nothing was registered because the stick is missing. The other stick and
  // button registrations that return a token from a widget answer in the same way, so a caller
  // that wires up before the widgets are set gets no callbacks later.
  return m_moveStick ? m_moveStick->moveStarted.addListener(std::move(action)) : 0;
}
void GameView::removeMoveStickOnActiveDelegate(Token token) {
  if (m_moveStick) m_moveStick->moveStarted.removeListener(token);
}
GameView::Token GameView::addMoveStickDisActiveDelegate(Action action) {
  return m_moveStick ? m_moveStick->moveEnded.addListener(std::move(action)) : 0;
}
void GameView::removeMoveStickDisActiveDelegate(Token token) {
  if (m_moveStick) m_moveStick->moveEnded.removeListener(token);
}
GameView::Token GameView::addMoveStickDragDelegate(DirectionAction action) {
  return m_moveStick ? m_moveStick->dragged.addListener(std::move(action)) : 0;
}
void GameView::removeMoveStickDragDelegate(Token token) {
  if (m_moveStick) m_moveStick->dragged.removeListener(token);
}
GameView::Token GameView::addAtkStickActiveDelegate(Action action) {
  // The attack stick reports its start from touchStarted, not from moveStarted as the move stick
  // does, while both report their end from moveEnded.
  return m_atkStick ? m_atkStick->touchStarted.addListener(std::move(action)) : 0;
}
void GameView::removeAtkStickActiveDelegate(Token token) {
  if (m_atkStick) m_atkStick->touchStarted.removeListener(token);
}
GameView::Token GameView::addAtkStickDisActiveDelegate(Action action) {
  return m_atkStick ? m_atkStick->moveEnded.addListener(std::move(action)) : 0;
}
void GameView::removeAtkStickDisActiveDelegate(Token token) {
  if (m_atkStick) m_atkStick->moveEnded.removeListener(token);
}
GameView::Token GameView::addAtkStickCancelSelegate(Action action) {
  return m_atkStick ? m_atkStick->cancelled.addListener(std::move(action)) : 0;
}
GameView::Token GameView::addAtkStickDragDelegate(DirectionAction action) {
  return m_atkStick ? m_atkStick->dragged.addListener(std::move(action)) : 0;
}
void GameView::removeAtkStickDragDelegate(Token token) {
  if (m_atkStick) m_atkStick->dragged.removeListener(token);
}
// Listens to the HUD's own event, not to a button's click. It fires from keyRun and keyWalk after
// the sprite has changed, and from invokeMoveBut and resetRunOrWalk without any change, so a
// listener should ask isCurrentMoveFlagISRun for the mode and not count calls.
GameView::Token GameView::addRunBtnDelegate(Action action) { return m_moveBtnChanged.add(std::move(action)); }
GameView::Token GameView::addCollectBtnDelegate(Action action) {
  return m_btnCollectHnad ? m_btnCollectHnad->onClick.addListener(std::move(action)) : 0;
}
GameView::Token GameView::addOptiondelegate(Action action) {
  return m_optionBtn ? m_optionBtn->onClick.addListener(std::move(action)) : 0;
}
GameView::Token GameView::addMinMapShowTrigger(Action action) {
  return m_minMapBtn ? m_minMapBtn->onClick.addListener(std::move(action)) : 0;
}
void GameView::addTeammateClickDelegate(Action action) {
  // Both teammate buttons get their own copy of the action, which is why it is not moved.
  // Listeners already on the buttons stay, unlike in addGiveClickListener.
  for (engine::GameObject* node : {m_btnTeamHouse.get(), m_btnTeamMate.get()})
    if (engine::ui::Button* b = buttonOf(node)) b->onClick.addListener(action);
}
GameView::Token GameView::addChangeMapBtnClickListener(Action action) {
  return m_changeMapBtn ? m_changeMapBtn->onClick.addListener(std::move(action)) : 0;
}
void GameView::addGiveClickListener(Action action) {
  // Give and treat share one action, and the old listeners go first, so calling this for each
  // teammate met leaves just the latest action on the buttons. The buttons are looked up by node
  // name inside the team panel, so renaming them in the prefab breaks the link.
  for (const char* name : {"btn_give", "btn_trea"}) {
    engine::ui::Button* b = buttonOf(hud_nodes::child(m_teamPancel.get(), name));
    if (!b) continue;
    b->onClick.removeAllListeners();
    b->onClick.addListener(action);
  }
}
void GameView::addCinemaClickListener(Action action) {
  if (!m_btnCinema) return;
  // Registering also brings the button up, and disCinemaBtn is the counterpart that hides it and
  // drops the action. Clearing first means one click starts one cinema, the one set last.
  m_btnCinema->gameObject()->setActive(true);
  m_btnCinema->onClick.removeAllListeners();
  m_btnCinema->onClick.addListener(std::move(action));
}

// ---- Walk and run ----

void GameView::invokeMoveBut() { m_moveBtnChanged.invoke(); }
// Despite the name, no state is reset here: the sprite stays and listeners are told to read the
// mode again.
void GameView::resetRunOrWalk() { m_moveBtnChanged.invoke(); }

bool GameView::isCurrentMoveFlagISRun() {
  // The toggle's sprite is the only record of the mode in the HUD. Whatever is not the walk sprite
  // counts as running, and a missing image counts as walking, so changing the sprite elsewhere
  // changes the mode too.
  engine::ui::Image* toggle = imageOf(m_WalkStateBtn.get());
  return toggle && toggle->sprite() != m_walkStateImg;
}

void GameView::keyRun() {
  AudioManager::playAudio("au_Click");
  // The lesson's hint goes away on the first press, even when the run is then refused below.
  show(m_teachRunImg.get(), false);
  engine::ui::Image* toggle = imageOf(m_WalkStateBtn.get());
  if (!toggle) return;
  // Worked out before the sprite changes, since afterwards the same question would give the
  // opposite answer.
  const bool toRun = !isCurrentMoveFlagISRun();
  // Only starting to run needs power and stamina; walking again is always allowed.
  if (toRun && PlayerData::m_curPower < kRunPowerNeeded) {
    showDefaultToast(hud_language::pick("Insufficient energy, unable to run", "体力不足，无法奔跑"));
    return;
  }
  // Stamina lives in the game controller. Without a controller this check is passed over and power
  // alone decides.
  if (toRun && control() && control()->m_naili <= 0) {
    showDefaultToast(hud_language::pick("Insufficient energy, unable to run", "耐力不足，无法奔跑"));
    return;
  }
  // The sprite must change before the event goes out, because listeners that ask
  // isCurrentMoveFlagISRun would otherwise see the old mode.
  toggle->setSprite(toRun ? m_runStateImg : m_walkStateImg);
  m_moveBtnChanged.invoke();
}

void GameView::keyWalk() {
  engine::ui::Image* toggle = imageOf(m_WalkStateBtn.get());
  // Already walking means no event, so this can be called repeatedly without waking the listeners.
  // Unlike keyRun it plays no click and checks no power, which suits a forced stop.
  if (!toggle || toggle->sprite() == m_walkStateImg) return;
  toggle->setSprite(m_walkStateImg);
  m_moveBtnChanged.invoke();
}

// ---- Buttons set from map triggers ----

void GameView::setCollectIcon(const std::string& sprite) {
  // An empty name stands for the default icon, so a trigger can put the button back without
  // knowing the path.
  if (engine::ui::Image* image = imageOf(m_btnCollectHnad.get())) image->setSprite(sprite.empty() ? kCollectDefaultIcon : sprite);
}

void GameView::setCollectHandVisiable(bool visiable, bool increable) {
  // The button and its background are separate nodes and have to be switched together.
  show(nodeOf(m_btnCollectHnad.get()), visiable);
  show(nodeOf(m_btnCollectHnadBG.get()), visiable);
  // The flag only picks the tint from the button's own colour set; the button's interactable state
  // is not touched, so a greyed hand can still receive clicks.
  if (m_btnCollectHnad)
    if (engine::ui::Image* image = imageOf(m_btnCollectHnad.get()))
      image->setColor(increable ? m_btnCollectHnad->colors.normalColor : m_btnCollectHnad->colors.disabledColor);
  // From here on it is only the pick-up lesson, which runs when the button appears and the lesson
  // is not yet complete.
  if (!visiable || PlayerData::isTeachComplete(teachIdx_collect)) return;
  openTeachPanel(canvasNode("btn_hand"), hud_language::pick("Tap to pick up items", "点击拾取物品"), {73, 0});
  // The player is held in place while the lesson points at the button. keyCollect ends with the
  // stick enabled and so lifts this hold.
  if (m_moveStick) m_moveStick->setEnabled(false);
}

void GameView::keyCollect() {
  AudioManager::playAudio("au_Click");
  // Off and on again: a finger still on the stick lets go, so the player stands to collect.
  if (!m_moveStick) return;
  m_moveStick->setEnabled(false);
  m_moveStick->setEnabled(true);
}

void GameView::disCinemaBtn() {
  if (!m_btnCinema) return;
  m_btnCinema->gameObject()->setActive(false);
  m_btnCinema->onClick.removeAllListeners();
}

void GameView::changeMapBtnVisiable(bool visiable, bool isShowStopEnter) {
  // While main task 2 is active the button is left just as it is, so calls to hide it have no
  // effect then either.
  if (PlayerData::curActivedMainTaskIdx == 2 || !m_changeMapBtn) return;
  m_changeMapBtn->gameObject()->setActive(visiable);
  // A closed entrance still shows its button, but with the closed picture and without taking
  // clicks. For example, (true, true) gives a visible, locked button and (true, false) a visible,
  // open one.
  m_changeMapBtn->setInteractable(!isShowStopEnter);
  if (engine::ui::Image* image = imageOf(m_changeMapBtn.get())) image->setSprite(isShowStopEnter ? kChangeMapClosed : kChangeMapOpen);
}

void GameView::keyChangeMap() {
  AudioManager::playAudio("au_Click");
  // Beyond the click sound this handles only the map-change lesson. It goes on to the second step
  // when the tutorial is running, the lesson is incomplete and its panel is up.
  if (!vorn::Global::m_isInTeach || PlayerData::isTeachComplete(teachIdx_changemap) || !hasTeachPanel()) return;
  removeTeachPanel();
  mTeachPanel.reset();
  // The second step is started by name after half a second, so the method's registered name has to
  // stay in step with this string.
  invoke("showChangemapTeachTwo", kChangeMapPointerDelay);
}

void GameView::showMapEntanceSwitch(const std::string& mpname, Action uatarget, Action uabigmap) {
  if (!m_EntranceSwitchPanel) return;
  // The parent node is what gets shown and hidden; the panel inside it only carries the scale
  // animation.
  show(m_EntranceSwitchPanel->gameObject()->parent(), true);
  // The two buttons are searched for once and kept for later openings.
  if (!m_entranceMapBtn) m_entranceMapBtn = hud_nodes::part<engine::ui::Button>(m_EntranceSwitchPanel->gameObject(), "btn_taret");
  if (!m_entanceBigMapbtn) m_entanceBigMapbtn = hud_nodes::part<engine::ui::Button>(m_EntranceSwitchPanel->gameObject(), "btn_ddt");
  if (m_entranceMapBtn) {
    if (auto* label = hud_nodes::part<engine::ui::Text>(m_entranceMapBtn->gameObject(), "Text")) label->setText(mpname);
    // The panel is reused for every entrance, so the choices of the previous one must go before
    // the new ones are added.
    m_entranceMapBtn->onClick.removeAllListeners();
    m_entranceMapBtn->onClick.addListener([this, uatarget] {
      // The chosen action runs first and the panel closes after it. An empty action simply closes
      // the panel.
      if (uatarget) uatarget();
      keyDisMapEntranceSwitch();
    });
  }
  if (m_entanceBigMapbtn) {
    m_entanceBigMapbtn->onClick.removeAllListeners();
    m_entanceBigMapbtn->onClick.addListener([this, uabigmap] {
      if (uabigmap) uabigmap();
      keyDisMapEntranceSwitch();
    });
  }
  engine::Transform& panel = m_EntranceSwitchPanel->transform();
  // The last opening left the scale at 1, so it is set to zero first; otherwise the panel would
  // have nothing to grow from.
  panel.setLocalScale({0, 0});
  engine::tween::scale(&panel, 1, kEntranceSeconds).setEase(engine::Ease::OutBack);
}

// Both choices end here as well as a plain close, so the click sound of either choice comes from
// this method.
void GameView::keyDisMapEntranceSwitch() {
  AudioManager::playAudio("au_Click");
  for (engine::ui::Button* b : {m_entranceMapBtn.get(), m_entanceBigMapbtn.get()})
    if (b) b->onClick.removeAllListeners();
  if (m_EntranceSwitchPanel) show(m_EntranceSwitchPanel->gameObject()->parent(), false);
}

void GameView::WorckBenchActiveChanged(int type, bool isactive, const std::string& icon) {
  // Bench and icon change only on activation. Leaving a bench hides the button but keeps the last
  // type, which keyWorkBenchClicked reads. The number is cast unchecked, so callers must pass a
  // valid ControlBench_type value.
  if (isactive) {
    m_curActivedControlBench = static_cast<ControlBench_type>(type);
    if (engine::ui::Image* image = imageOf(m_workBenctBtn.get())) image->setSprite(icon);
  }
  show(nodeOf(m_workBenctBtn.get()), isactive);
  show(nodeOf(m_workBenctBtnBg.get()), isactive);
}

void GameView::SaveBtnActiveChanged(bool isactive) { show(nodeOf(m_saveSleep.get()), isactive); }

void GameView::showTeamerState(bool isHp) {
  engine::GameObject* panel = m_teamPancel.get();
  if (!panel) return;
  // One panel serves two needs: with isHp it offers treatment and the health display, without it
  // giving and the power display. Each pair is set both ways, so nothing remains from the previous
  // teammate.
  panel->setActive(true);
  show(hud_nodes::child(panel, "btn_exit"), true);
  show(hud_nodes::child(panel, "btn_trea"), isHp);
  show(hud_nodes::child(panel, "disHP"), isHp);
  show(hud_nodes::child(panel, "btn_give"), !isHp);
  show(hud_nodes::child(panel, "disPower"), !isHp);
}

void GameView::CloseTeamerPancel() { show(m_teamPancel.get(), false); }

void GameView::setBagBtnShowBag() {
  // The bag button and the portrait open the same screen. Clearing before adding is what lets
  // setBagBtnShowStoreHouse swap the target, since otherwise one click would open both screens.
  for (engine::ui::Button* b : {buttonOf(m_btnBag.get()), m_headBut.get()}) {
    if (!b) continue;
    b->onClick.removeAllListeners();
    b->onClick.addListener([this] { keyBag(); });
  }
}

void GameView::setBagBtnShowStoreHouse() {
  for (engine::ui::Button* b : {buttonOf(m_btnBag.get()), m_headBut.get()}) {
    if (!b) continue;
    b->onClick.removeAllListeners();
    b->onClick.addListener([this] { keyStoreHouse(); });
  }
}

// ---- HUD-wide switches ----

void GameView::setInputEnable(bool enable) { show(m_objForDisInput.get(), !enable); }
// With no cover node nothing can block input, so the answer is true.
bool GameView::getInputEnable() { return !m_objForDisInput || !m_objForDisInput->activeSelf(); }

void GameView::hideControlWidget() {
  engine::log::info("hideControlWidget");
  // The attack is ended before the canvas goes, while the stick is still on screen.
  if (GameControl* c = control(); c && c->m_playerControl) c->m_playerControl->AcctackStickDisActive();
  show(nodeOf(m_Canvas.get()), false);
}

void GameView::showControlWidget() {
  show(nodeOf(m_Canvas.get()), true);
  // The task tip is refreshed on return, as tasks may have moved on while the canvas was hidden.
  flashTaskTipView();
}

// Looks at the canvas node's own switch only, so a hidden parent does not make this false.
bool GameView::isUIShow() { return m_Canvas && m_Canvas->gameObject()->activeSelf(); }

void GameView::setUINodeEnable(const std::string& name, bool enable) {
  show(BaseUI::Find(gameObject(), name, true), enable);
}

void GameView::showCancelArea() { show(nodeOf(m_cancelTrs.get()), true); }
void GameView::disShowCancelArea() { show(nodeOf(m_cancelTrs.get()), false); }

bool GameView::isAttackStickPosInCancelButton() {
  if (!m_atkStick || !m_cancelTrs) return false;
  // The rectangle is built around the button's position as its centre, and the edges count as
  // outside. With centre (100, 100) and size (80, 40), half is (40, 20): x must lie between 60 and
  // 140 and y between 80 and 120, so x = 140 does not cancel. The stick's end position has to be
  // in the same space as the button's.
  const engine::Vec2 p = m_atkStick->dragEndPosition();
  const engine::Vec2 c = m_cancelTrs->transform().position();
  const engine::Vec2 half = m_cancelTrs->size() * 0.5f;
  return p.x > c.x - half.x && p.x < c.x + half.x && p.y > c.y - half.y && p.y < c.y + half.y;
}
