/*
 * Gives one component two modes, chosen by anySwitch: with no switch set, update drives a
 * repeating idle act; with one set, onEnable runs staging effects instead. awake prepares the idle
 * mode by binding hideDes under its name for the delayed call in idleChat and by picking the label
 * that idleChat shows. The effects reach the HUD, the weather and the camera through shared
 * instances that are checked first, so a missing one skips its own effect and the later ones still
 * run. The lunge and the muttered line keep separate timers and don't wait for each other.
 */
#include "story/tutorial/scenes/teach_chat.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cutscenes/cinema_motion.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_manager.hpp"

namespace {

constexpr float kFlashIn = 2, kFlashOut = 1.5f;

void teachStep(const char* step) {
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->teachData(step);
}

// Null while there is no GameControl or it has no game view yet, so callers test the result.
GameView* hud() {
  GameControl* control = GameControl::s_Instance();
  return control ? control->m_gameView.get() : nullptr;
}

engine::SkeletonAnimation* weatherSkeleton() {
  WeatherManager* weather = WeatherManager::_Instance();
  return weather ? weather->m_skele.get() : nullptr;
}

// A copy of the black veil over the screen; its picture is the copy's first child.
engine::ui::Image* veil(engine::GameObject*& copy) {
  // The copy can come back set while the returned image is null, when the prefab has no child or
  // the child no Image. Destroying the copy is the caller's job in both cases.
  copy = engine::instantiate(teachChat::kVeil);
  engine::GameObject* first = copy && copy->childCount() > 0 ? copy->child(0) : nullptr;
  return first ? first->getComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

// Decides the mode: awake and update return early when this is true, so setting a single switch
// turns the idle act off.
bool teachChat::anySwitch() const {
  return isChangSceneCtl || isWeatherCtl || isShowTechImage || isShowImageHide || isShowImageHideTwo || isShakeCamera;
}

void teachChat::awake() {
  // Bound ahead of the mode check; the invoke in idleChat refers to the method by this string.
  bindMethod("hideDes", [this] { hideDes(); });
  if (anySwitch()) return;
  if (m_chatTxtCh) m_chatTxtCh->setActive(false);
  if (m_chatTxtEn) m_chatTxtEn->setActive(false);
  m_chatTxt = vorn::Global::m_curLanguage == vorn::res_Location_ch ? m_chatTxtCh : m_chatTxtEn;
}

// The blocks are independent, so several switches can act in one enabling. Order matters for the
// sky: its tracks are cleared before the lightning is set, so with both isChangSceneCtl and
// isWeatherCtl on, the lightning stays.
void teachChat::onEnable() {
  if (isChangSceneCtl) {
    if (engine::SkeletonAnimation* sky = weatherSkeleton(); sky && sky->valid()) sky->state().clearTracks();
    if (GameView* view = hud()) view->hideControlWidget();
  }
  if (isWeatherCtl) {
    teachStep("4_chumen");
    if (WeatherManager* weather = WeatherManager::_Instance(); weather && weather->m_weatherPre)
      weather->m_weatherPre->setActive(true);
    if (engine::SkeletonAnimation* sky = weatherSkeleton(); sky && sky->valid()) {
      sky->gameObject()->setActive(true);
      sky->state().clearTracks();
      sky->state().setAnimation(0, "lightning", true);
    }
    AudioManager::playMusic(AudioManager::m_defaultPlayer.get(), "wave");
  }
  if (isShowTechImage) {
    teachStep("5_taoliguaiwu");
    if (GameView* view = hud()) view->showTechRunImg();
  }
  if (isShowImageHide) {
    engine::GameObject* copy = nullptr;
    if (engine::ui::Image* image = veil(copy)) {
      engine::Ref<engine::GameObject> held(copy);
      // Fades to clear over m_hideImgeVal seconds, 2.5 by default, and then destroys the copy. The
      // callback tests the held reference because the copy may be gone by then.
      engine::tween::fade(image, 0, m_hideImgeVal).onComplete([held] {
        if (held) engine::destroy(held.get());
      });
    } else if (copy) {
      engine::destroy(copy);
    }
  }
  if (isShowImageHideTwo) {
    engine::GameObject* copy = nullptr;
    if (engine::ui::Image* image = veil(copy)) {
      engine::Ref<engine::GameObject> held(copy);
      engine::Ref<engine::ui::Image> picture(image);
      // Starts clear so that the first fade has something to do: 2 s up, then 1.5 s down, 3.5 s in
      // all. The second fade starts from the first one's callback because both drive the same
      // alpha.
      image->setAlpha(0);
      engine::tween::fade(image, 1, kFlashIn).onComplete([held, picture] {
        if (!picture) return;
        engine::tween::fade(picture.get(), 0, kFlashOut).onComplete([held] {
          if (held) engine::destroy(held.get());
        });
      });
    } else if (copy) {
      engine::destroy(copy);
    }
  }
  if (isShakeCamera) {
    teachStep("7_baozha");
    if (MianCamera* camera = CinemaMotion::mainCamera())
      engine::tween::shakeRotation(&camera->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
  }
}

void teachChat::update() {
  if (anySwitch()) return;
  idleMonster();
  idleChat();
}

// Time adds up only while the skeleton is valid. With the default target of 4, the first lunge
// comes on the first frame where the sum exceeds 4 s; each later wait is drawn anew between 3 and
// 6 s.
void teachChat::idleMonster() {
  if (!m_monster || !m_monster->valid()) return;
  m_animTimer += engine::Time::deltaTime();
  if (m_animTimer <= m_animTarTimer) return;
  m_animTarTimer = engine::random::range(3.0f, 6.0f);
  engine::log::info("攻击了");
  m_monster->initialize();
  m_monster->state().setAnimation(0, "atk2", false);
  // Queued behind the single attack on the same track, so the looping stance returns without
  // another timer.
  m_monster->state().addAnimation(0, "standby_run", true, 0);
  m_animTimer = 0;
}

// The timer restarts when the line appears, not when it goes. Hidden after 3 s and due again after
// 4 to 6 s, the line stays off for about 1 to 3 s. kChatSeconds must stay below the shortest wait,
// or a pending hideDes would cut off the next line.
void teachChat::idleChat() {
  m_txtTimer += engine::Time::deltaTime();
  if (m_txtTimer <= m_txtTarTimer) return;
  m_txtTimer = 0;
  m_txtTarTimer = engine::random::range(4.0f, 6.0f);
  if (!m_chatTxt) return;
  m_chatTxt->setActive(true);
  invoke("hideDes", kChatSeconds);
}

void teachChat::hideDes() {
  if (m_chatTxt) m_chatTxt->setActive(false);
}

// m_chatTxt is left out because awake derives it from the two language labels.
void teachChat::reflect(engine::Fields<teachChat>& f) {
  f.add("m_monster", &teachChat::m_monster)
      .add("m_animTimer", &teachChat::m_animTimer)
      .add("m_animTarTimer", &teachChat::m_animTarTimer)
      .add("m_chatTxtCh", &teachChat::m_chatTxtCh)
      .add("m_chatTxtEn", &teachChat::m_chatTxtEn)
      .add("m_txtTimer", &teachChat::m_txtTimer)
      .add("m_txtTarTimer", &teachChat::m_txtTarTimer)
      .add("isChangSceneCtl", &teachChat::isChangSceneCtl)
      .add("isWeatherCtl", &teachChat::isWeatherCtl)
      .add("isShowTechImage", &teachChat::isShowTechImage)
      .add("isShwoWpImage", &teachChat::isShwoWpImage)
      .add("isShowImageHide", &teachChat::isShowImageHide)
      .add("isShowImageHideTwo", &teachChat::isShowImageHideTwo)
      .add("isShakeCamera", &teachChat::isShakeCamera)
      .add("m_hideImgeVal", &teachChat::m_hideImgeVal);
}

ENGINE_COMPONENT(teachChat)
