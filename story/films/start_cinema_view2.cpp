/*
 * Runs a skeletal cut-scene that is kept at the main camera's position. On waking it binds its
 * methods by name and, for the second film, fades a cover in before the skeleton appears; on
 * starting it hides the HUD's controls, listens to the skeleton and schedules the subtitles. The
 * skip button, a completed animation and finish all meet in beginEnd, where one flag lets only the
 * first of them through and the delayed removal is booked.
 */
#include "story/films/start_cinema_view2.hpp"

#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/world/camera.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"
#include "world/light/light_manager.hpp"

namespace {

void teachStep(const char* step) {
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->teachData(step);
}

GameView* hud() {
  GameControl* control = GameControl::s_Instance();
  return control ? control->m_gameView.get() : nullptr;
}

// Fades a picture or a line to an alpha.
engine::Tween fade(engine::ui::Graphic* graphic, float alpha, float seconds) {
  return engine::tween::to([graphic] { return graphic->alpha(); }, [graphic](const float& a) { graphic->setAlpha(a); },
                           alpha, seconds)
      .setTarget(graphic);
}

// Takes a pointer to member so that one helper serves different HUD buttons; without a controller,
// a HUD or the button it does nothing.
void setPressable(engine::Ref<engine::ui::Button> GameView::*button, bool on) {
  GameView* view = hud();
  if (engine::ui::Button* b = view ? (view->*button).get() : nullptr) b->setInteractable(on);
}

}  // namespace

void StartCinemaView2::reflect(engine::Fields<StartCinemaView2>& f) {
  f.inherit<BaseUI>()
      .inherit<StartCinemaSubtitles>()
      .add("m_skele", &StartCinemaView2::m_skele)
      .add("hideImg", &StartCinemaView2::hideImg)
      .add("m_canves", &StartCinemaView2::m_canves)
      .add("m_skipbut", &StartCinemaView2::m_skipbut);
}

void StartCinemaView2::awake() {
  // The delayed calls name their method by string, so the names are bound here, before the first
  // invoke below and the subtitle calls booked in start.
  bindMethod("showText", [this] { showText(); });
  bindMethod("disText", [this] { disText(); });
  bindMethod("showShip", [this] { showShip(); });
  bindMethod("Destory", [this] { Destory(); });
  bindMethod("Skip", [this] { Skip(); });
  bindMethod("finish", [this] { finish(); });
  teachStep("11_donghua2kaishi");
  followCamera();
  if (engine::GameObject* skip = m_skipbut.get()) {
    if (auto* button = skip->getComponent<engine::ui::Button>()) button->onClick.addListener([this] { Skip(); });
  }
  if (!m_isfirst) {
    LightManager::clearByteach();
    if (m_canves) m_canves->setActive(false);
    // The skeleton waits, unseen, until the picture behind it is covered.
    if (m_skele) m_skele->setEnabled(false);
    if (engine::ui::Image* cover = hideImg.get()) {
      // The order matters: skeleton and subtitle canvas come on while the cover is fully opaque,
      // and only then is the cover switched off, so the change behind it is not seen.
      m_fade = fade(cover, 1, 1.5f).onComplete([this, cover] {
        if (m_skele) m_skele->setEnabled(true);
        if (m_skele && m_skele->valid()) m_skele->initialize();
        if (m_canves) m_canves->setActive(true);
        cover->gameObject()->setActive(false);
      });
    }
    invoke("showShip", 8);
  }
  setPressable(&GameView::m_minMapBtn, false);
}

// The camera may move during the cut-scene, so its position is copied again on each update; the
// call in awake places the object before the first one.
void StartCinemaView2::update() { followCamera(); }

void StartCinemaView2::followCamera() {
  if (engine::Camera* camera = engine::Camera::main()) transform().setPosition(camera->transform().position());
}

void StartCinemaView2::start() {
  if (GameView* view = hud()) view->hideControlWidget();
  BaseUI::start();
  if (m_skele && m_skele->valid()) {
    engine::AnimationState& state = m_skele->state();
    // The listener does not look at which track entry completed, so the first completion ends the
    // cut-scene, and later ones stop at the flag in beginEnd.
    state.onComplete.add([this](engine::TrackEntry&) { Skip(); });
    // The animation times the change of music itself: its "playsound" event starts the second
    // track on the same player that gets the first one below.
    state.onEvent.add([](engine::TrackEntry&, const engine::SkeletonEvent& e) {
      if (e.name() == "playsound") AudioManager::playMusic(AudioManager::m_defaultPlayer.get(), "bgm_StartCinemaTwo");
    });
  }
  AudioManager::playMusic(AudioManager::m_defaultPlayer.get(), "bgm_StartCinemaOne");
  scheduleSubtitles(*this);
}

void StartCinemaView2::showText() {
  const std::string* subtitle = nextSubtitle();
  if (!subtitle) return;
  engine::ui::Text* line = m_textContent.get();
  line->setText(*subtitle);
  // Made transparent before the fade so the new text does not flash up. With a stay of 3, a line
  // shown at second 10 is opaque at 11 and starts to fade out at 13.
  line->setAlpha(0);
  fade(line, 1, 1);
  if (m_strStayTime > 0) invoke("disText", m_strStayTime);
}

void StartCinemaView2::disText() {
  if (engine::ui::Text* line = m_textContent.get()) fade(line, 0, 1);
}

void StartCinemaView2::showShip() {
  if (m_skipbut) m_skipbut->setActive(true);
}

bool StartCinemaView2::beginEnd() {
  if (isClickSkip) return false;
  // Set before the rest, so a second call within the last second neither reports the step again
  // nor books another removal.
  isClickSkip = true;
  teachStep("12_donghua2jieshu");
  GameControl* control = GameControl::s_Instance();
  if (PlayerLogic* player = control ? control->m_playerControl.get() : nullptr) player->disableBag();
  if (m_textContent) m_textContent->gameObject()->setActive(false);
  invoke("Destory", 1);
  return true;
}

void StartCinemaView2::Skip() { beginEnd(); }

void StartCinemaView2::finish() {
  // beginEnd is tested first so that the end begins for either film; m_isfirst only decides
  // whether the HUD buttons are touched.
  if (!beginEnd() || m_isfirst) return;
  setPressable(&GameView::m_minMapBtn, true);
  setPressable(&GameView::m_headBut, true);
  setPressable(&GameView::m_shopBut, true);
}

void StartCinemaView2::Destory() { engine::destroy(gameObject()); }

ENGINE_COMPONENT(StartCinemaView2)
