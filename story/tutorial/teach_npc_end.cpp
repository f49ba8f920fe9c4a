// The end of the prologue: the closing cut-scene hands over to the second film, and when the
// film ends the player wakes on the beach of Seaside_01 with nothing but half his power, while
// a black tip says that time has passed. It happens once, whichever of the closing cut-scene's
// listeners (the director's own and the game controller's) comes first.
#include "combat/player/player_logic.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cutscenes/action_cinema_steps.hpp"
#include "story/cutscenes/cinema_motion.hpp"
#include "story/films/start_cinema_view.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"
#include "world/light/light_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace {

constexpr const char* kSecondFilm = "Prefabs/view/StartCinemaView2";
constexpr const char* kBeach = "Prefabs/map/Seaside_01";
constexpr int kBeachEntry = 1;
constexpr int kPowerOnWaking = 50;
constexpr int kHpOnWaking = 100;
constexpr float kCameraSeconds = 1;
constexpr float kTipStays = 3, kTipTypeSeconds = 1;

GameControl* control() { return GameControl::s_Instance(); }

GameView* hud() {
  GameControl* c = control();
  return c ? c->m_gameView.get() : nullptr;
}

// Nothing of the prologue's kit goes to the beach: no weapon in hand, none worn, nothing loaded.
void emptyEverything() {
  // Each slot gives up its weapon (-1), its round count (0) and its ammunition kind (-1) together.
  // Slots refer to weapons by instance id, so they are emptied before the materials are cleared
  // and are not left pointing at one that is gone.
  for (int slot = 0; slot < PlayerData::getWeaponCount(); ++slot) {
    PlayerData::setUsedWeapon(slot, -1, false);
    PlayerData::setCurUsedBulletNum(slot, 0);
    PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = -1;
  }
  PlayerData::setCurUsedWeaponPosIdx(-1);
  playerMaterialManager::clearAll();
  PlayerData::m_bagData.clear();
}

}  // namespace

// Glides the camera to the player, then hands over to endTeach2. The invoke waits exactly as long
// as the tween runs, 1 s, so on this route the camera has arrived when the film starts. It is set
// even without a camera or player, or the ending would stall.
void teachNPC::endTeach1() {
  MianCamera* camera = CinemaMotion::mainCamera();
  GameControl* c = control();
  if (camera) {
    camera->mLockCamera = true;
    if (c && c->m_playerControl)
      m_cameraTween = engine::tween::move(&camera->transform(), c->m_playerControl->transform().position(), kCameraSeconds);
  }
  invoke("endTeach2", kCameraSeconds);
}

// This listener and openTeachEndCinema skip the camera glide; either may come while the other, or
// the invoke of endTeach1, is still to follow.
void teachNPC::actionCinemaEnd(ActionCinema*) { endTeach2(); }

void teachNPC::openTeachEndCinema() { endTeach2(); }

void teachNPC::endTeach2() {
  // The first caller gets through; a later listener or a pending invoke stops here, so a single
  // second film is made.
  if (m_ended) return;
  m_ended = true;
  if (MianCamera* camera = CinemaMotion::mainCamera()) camera->mLockCamera = false;
  GameControl* c = control();
  if (GameView* view = hud()) {
    view->setUINodeEnable("task_panel", true);
    if (view->m_headBut) view->m_headBut->setInteractable(true);
    view->hideControlWidget();
    view->closeTeachTargetPanel();
  }
  if (c && c->m_playerControl) c->m_playerControl->transform().setRotation(0);
  engine::GameObject* film = engine::instantiate(kSecondFilm);
  m_secondFilm = film ? film->getComponentInChildren<StartCinemaView>() : nullptr;
  // Reached when the prefab gives no object and also when the object holds no StartCinemaView. In
  // the second case the object has to be destroyed here, because onSecondFilmEnd finds the film
  // only through m_secondFilm, which is null.
  if (!m_secondFilm) {
    engine::log::error("the prologue's end: no second film in \"", kSecondFilm, "\"; waking on the beach at once");
    if (film) engine::destroy(film);
    return onSecondFilmEnd();
  }
  // The listener keeps a Ref and tests it before the call, since the film could finish after this
  // object is gone.
  m_secondFilm->cmpletelistener.add([ref = engine::Ref<teachNPC>(this)] {
    if (ref) ref->onSecondFilmEnd();
  });
}

void teachNPC::onSecondFilmEnd() {
  GameControl* c = control();
  if (m_finishedCinemaIdx >= 0 && c) c->showCinema(m_finishedCinemaIdx);
  if (m_secondFilm) engine::destroy(m_secondFilm->gameObject());
  // The method goes on after this request. wakeOnTheBeach reads no field and its callback captures
  // nothing, so the tip does not lean on the object being removed.
  engine::destroy(gameObject());
  if (TimeUnit* clock = TimeUnit::s_Instance()) clock->resumeGameTime();
  LightManager::resumeDarkEft();
  WeatherUnit::WeatherInit();
  PlayerData::setPower(kPowerOnWaking);
  // Power is set outright, while HP is added to what the player has left.
  PlayerData::addCurHp(kHpOnWaking);
  emptyEverything();
  if (c) {
    c->setNextMap(kBeach, kBeachEntry, false, true);
    c->toNextMap();
    c->disLoadingImmediate();
  }
  wakeOnTheBeach();
}

void teachNPC::wakeOnTheBeach() {
  // Every language other than English gets the Chinese text.
  const std::string text = vorn::Global::m_curLanguage != vorn::res_Location_en ? "第二天早晨......" : "A few hours later...";
  ActionCinemaSteps::showBlackTip(
      text, kTipStays,
      [] {
        if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->onEvent("wake_beach", "param,1");
      },
      kTipTypeSeconds);
}
