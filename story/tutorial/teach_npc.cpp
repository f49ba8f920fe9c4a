// The director's life on the map, the lessons it links and the attack lesson. The dodge drill,
// the eat step and the end of the prologue are in teach_npc_drill.cpp and teach_npc_end.cpp.
#include "story/tutorial/teach_npc.hpp"

#include <algorithm>

#include "combat/monsters/monster.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/cinema_motion.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"

namespace {

using vorn::Common::GameData;

constexpr int kFoundGun = 4401;
constexpr int kGunBullets = 5304;
constexpr int kLoadedAtOnce = 60;
constexpr float kBesideRole = 1.2f;  // the instructor stops walking up this close to the player
// kTourStart and kTourBack both count from the start of the tour: the camera leaves at 3 s,
// arrives at 4, turns back at 5 and is home at 6.
constexpr float kTourStart = 3, kTourBack = 5, kCameraSeconds = 1;

GameView* hud() {
  GameControl* control = GameControl::s_Instance();
  return control ? control->m_gameView.get() : nullptr;
}

PlayerLogic* player() {
  GameControl* control = GameControl::s_Instance();
  return control ? control->m_playerControl.get() : nullptr;
}

// Empty entries in the map's lists are skipped.
void setActive(const std::vector<engine::Ref<engine::GameObject>>& nodes, bool active) {
  for (const auto& node : nodes)
    if (node) node->setActive(active);
}

// The camera stays locked from before the first wait until the move home is over. Camera and
// target are tested again after each wait, since either may vanish while the routine sleeps;
// without a target the outward move is skipped, but the timing and the unlocking stay the same.
engine::Routine cameraTour(engine::Ref<engine::GameObject> target) {
  MianCamera* camera = CinemaMotion::mainCamera();
  if (!camera) co_return;
  engine::Ref<MianCamera> held(camera);
  camera->mLockCamera = true;
  // Taken before any move, as this is the place the camera returns to.
  const engine::Vec2 from = camera->transform().position();
  co_await engine::wait(kTourStart);
  if (held && target) engine::tween::move(&held->transform(), target->transform().position(), kCameraSeconds);
  co_await engine::wait(kTourBack - kTourStart);
  if (held) engine::tween::move(&held->transform(), from, kCameraSeconds);
  co_await engine::wait(kCameraSeconds);
  if (held) held->mLockCamera = false;
  if (GameView* view = hud()) view->setUINodeEnable("stick_move", true);
}

}  // namespace

// ---- Life on the map ----

void teachNPC::awake() {
  vorn::Singleton<teachNPC>::awake();
  // A second instance stops here, so scene operations are bound for the one registered instance
  // alone.
  if (s_Instance() != this) return;
  bindSceneOperations();
}

void teachNPC::bindSceneOperations() {
  // The pointer form of any_cast gives null for another type, so a message that doesn't carry
  // exactly a GameObject pointer is ignored.
  bindMessage("setRole", [this](const std::any& arg) {
    if (auto* role = std::any_cast<engine::GameObject*>(&arg)) setRole(*role);
  });
  bindMethod("startCheckAvoidAtk", [this] { startCheckAvoidAtk(); });
  bindMethod("showToCollect", [this] { showToCollect(); });
  bindMethod("excuteAttackedTeach", [this] { excuteAttackedTeach(); });
  bindMethod("excuteAttackedTeach2", [this] { excuteAttackedTeach2(); });
  bindMethod("excuteAvoidAtk", [this] { excuteAvoidAtk(); });
  bindMethod("endTeach1", [this] { endTeach1(); });
  bindMethod("endTeach2", [this] { endTeach2(); });
  bindMethod("excuteAtkTeachDelay", [this] { excuteAtkTeachDelay(); });
  bindMethod("showEatTeachMsg", [this] { showEatTeachMsg(); });
  bindMethod("showEatTeachMsg2", [this] { showEatTeachMsg2(); });
}

void teachNPC::start() {
  holdHeadButton();
  // The listener's id is kept so that onDestroy can take it off again.
  if (Monster* monster = body(); monster && monster->m_spineAnimation && monster->m_spineAnimation->valid())
    m_skeletonListener = monster->m_spineAnimation->state().onComplete.add([this](engine::TrackEntry& entry) {
      animationCmpt(entry);
    });
  m_listensToHp = vorn::BroadcastCenter::addListener(GameData::BROADCAST_PlayerDataChanged,
                                                      vorn::listen(this, &teachNPC::onPlayerDataChanged));
}

// Undoes the registrations made in start and teachCmp before the singleton itself is torn down. An
// id of 0 or a false flag means nothing was registered. The monster and its skeleton are tested
// again because they may already be gone.
void teachNPC::onDestroy() {
  if (m_finishedListener) ActionCinemaManager::removeFinishedCallBack(m_finishedListener);
  m_finishedListener = 0;
  if (m_listensToHp) vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, &teachNPC::onPlayerDataChanged));
  if (Monster* monster = body(); monster && m_skeletonListener && monster->m_spineAnimation && monster->m_spineAnimation->valid())
    monster->m_spineAnimation->state().onComplete.remove(m_skeletonListener);
  vorn::Singleton<teachNPC>::onDestroy();
}

// The HUD may come up after the map (a game restarted on the deck): the head button is held
// as soon as there is one.
void teachNPC::holdHeadButton() {
  // m_ended keeps update from disabling the button again once the prologue is over.
  if (m_headButHeld || m_ended) return;
  GameView* view = hud();
  if (!view || !view->m_headBut) return;
  view->m_headBut->setInteractable(false);
  m_headButHeld = true;
}

Monster* teachNPC::body() const { return gameObject()->getComponent<Monster>(); }

// Turning and the arrival check both stop while the instructor rests, has no player set or runs
// the dodge drill. Arrival counts at 1.2 or less: at 1.5 he keeps walking, at 1.1 he stops and the
// attack lesson opens.
void teachNPC::update() {
  holdHeadButton();
  if (m_torest || !m_role || m_isTeachAvoidAtk) return;
  faceRole();
  const float apart = engine::distance(transform().position(), m_role->transform().position());
  if (!m_movetoRole || apart > kBesideRole) return;
  if (Monster* monster = body()) monster->standbyWithCinema("", -1000);
  // Must be cleared before the call below, because excuteAtkTeach returns at once while it is set.
  m_movetoRole = false;
  excuteAtkTeach();
}

void teachNPC::faceRole() {
  transform().setRotation(CinemaMotion::lookRotation(transform().position(), m_role->transform().position()));
}

void teachNPC::setRole(engine::GameObject* role) { m_role = role; }

// ---- Lessons ----

void teachNPC::teachCmp(teachIdx tid) {
  // Lessons without a case need no follow-up here and fall through to the default.
  switch (tid) {
    case teachIdx_move:
      if (GameView* view = hud()) {
        view->setUINodeEnable("task_panel", false);
        view->showTeachTarget(GameData::getMsgBykeyStr("key_teach_findgun"));
      }
      break;
    case teachIdx_collect:
      if (m_moveToCollectArrow) m_moveToCollectArrow->setActive(false);
      // Arms the player before the map's objects are switched, and ends the equip lesson as part
      // of the collect step.
      showEquipWpteach();
      setActive(destroyObjAtColletcCmpt, false);
      setActive(activeObjAtColletcCmpt, true);
      break;
    case teachIdx_eat:
      if (GameView* view = hud()) view->hideControlWidget();
      if (GameControl* control = GameControl::s_Instance())
        control->showPlayerOverHeadMsg(GameData::getMsgBykeyStr("key_teach_cmpteat"), 3);
      if (m_endActionCinema) m_endActionCinema->setActive(true);
      // The id doubles as a guard, so finishing the eat lesson twice doesn't register a second
      // callback.
      if (!m_finishedListener)
        m_finishedListener = ActionCinemaManager::addFinishedCallBack([ref = engine::Ref<teachNPC>(this)](ActionCinema* ac) {
          if (ref) ref->actionCinemaEnd(ac);
        });
      break;
    default:
      break;
  }
}

// Takes the first bag item whose m_matIdx matches and the first weapon slot reading -1: with slot
// 0 in use and slot 1 at -1, the gun goes to slot 1. Without a gun the slot search doesn't run,
// and slot stays -1. The HUD call and the end of the lesson come in either case, so a missing gun
// or a full set of slots doesn't hold up the tutorial.
void teachNPC::showEquipWpteach() {
  MaterialRef gun;
  for (const auto& [id, item] : PlayerData::m_bagData.m_normalGoods)
    if (item && item->m_matIdx == kFoundGun) {
      gun = item;
      break;
    }
  int slot = -1;
  for (int s = 0; gun && s < PlayerData::getWeaponCount() && slot < 0; ++s)
    if (PlayerData::getUsedWeapon(s) == -1) slot = s;
  if (slot >= 0) {
    // With 200 bullets in the bag, 60 are loaded and 140 stay; with 25, all 25 are loaded. With
    // none, nothing is removed, but the slot still gets its bullet type and a count of 0.
    PlayerData::wearWeaponFromBag(slot, gun, true);
    // Only the bullets the bag holds go into the gun.
    const int loaded = std::min(kLoadedAtOnce, PlayerData::m_bagData.numOfMaterial(kGunBullets));
    if (loaded > 0) PlayerData::m_bagData.removeMateriaByData(kGunBullets, loaded);
    PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = kGunBullets;
    PlayerData::setCurUsedBulletNum(slot, loaded);
  }
  if (GameView* view = hud()) view->teachChangeWeapon();
  PlayerData::completeTeach(teachIdx_equipWp);
}

void teachNPC::showToCollect() {
  // The stick is taken away for the tour, and cameraTour hands it back as its last step; a change
  // to either must keep the two paired.
  if (GameView* view = hud()) view->setUINodeEnable("stick_move", false);
  if (m_moveToCollectArrow) m_moveToCollectArrow->setActive(true);
  startCoroutine("cameraTour", cameraTour(m_CollectObject));
}

// Reached from update once the instructor has arrived. The walking check keeps the dialog from
// opening while he is still on his way.
void teachNPC::excuteAtkTeach() {
  if (PlayerData::m_curUsedWpIdx < 0 || m_movetoRole) return;
  // The reverse of faceRole: the angle runs from the player to the instructor.
  if (PlayerLogic* role = player())
    role->transform().setRotation(CinemaMotion::lookRotation(role->transform().position(), transform().position()));
  excuteAtkTeachDelay();
}

// Also bound by name for the map, and by that route the dialog opens without the weapon and
// walking checks of excuteAtkTeach.
void teachNPC::excuteAtkTeachDelay() {
  if (GameControl* control = GameControl::s_Instance()) control->showAtkTeach();
}

void teachNPC::attackedPlaySuccess() { atksuccess = true; }

void teachNPC::showAtkTips() {}

// Lists what the map sets; progress flags such as m_movetoRole and m_isTeachAvoidAtk are left out
// and start from their defaults.
void teachNPC::reflect(engine::Fields<teachNPC>& f) {
  f.add("m_role", &teachNPC::m_role)
      .add("m_moveToCollectArrow", &teachNPC::m_moveToCollectArrow)
      .add("m_CollectObject", &teachNPC::m_CollectObject)
      .add("m_foodobject", &teachNPC::m_foodobject)
      .add("m_endActionCinema", &teachNPC::m_endActionCinema)
      .add("m_roleBackPos", &teachNPC::m_roleBackPos)
      .add("m_finishedCinemaIdx", &teachNPC::m_finishedCinemaIdx)
      .add("m_atkbox", &teachNPC::m_atkbox)
      .add("mEndCinema", &teachNPC::mEndCinema)
      .add("destroyObjAtColletcCmpt", &teachNPC::destroyObjAtColletcCmpt)
      .add("activeObjAtColletcCmpt", &teachNPC::activeObjAtColletcCmpt);
}

ENGINE_COMPONENT(teachNPC)
