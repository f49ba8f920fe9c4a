#include "story/films/start_cinema_view.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/video/video_player.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "framework/ui/ui_manager.hpp"
#include "world/control/game_control.hpp"

namespace {

void analytics(const char* event) {
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->onEvent(event, "param,1");
}

}  // namespace

void StartCinemaView::reflect(engine::Fields<StartCinemaView>& f) {
  f.inherit<BaseUI>().inherit<StartCinemaSubtitles>().add("m_skipBut", &StartCinemaView::m_skipBut);
}

void StartCinemaView::awake() {
  bindMethod("showText", [this] { showText(); });
  bindMethod("disText", [this] { disText(); });
  analytics(m_isfirst ? "video_start_1" : "video_start_2");
  engine::GameObject* film = Find(gameObject(), "VideoPlayer", false);
  if (auto* player = film ? film->getComponent<engine::VideoPlayer>() : nullptr) {
    // The film's own sound (the storm, the sea) follows the options' sound switch and volume.
    player->setVolume(AudioManager::m_soundEnable ? AudioManager::m_soundVolume : 0.0f);
    player->loopPointReached.addListener([this](engine::VideoPlayer&) { finish(); });
  } else {
    engine::log::error(gameObject()->name(), ": no film on the child \"VideoPlayer\"; only the skip button ends it");
  }
  engine::GameObject* skip = m_skipBut.get();
  if (auto* button = skip ? skip->getComponent<engine::ui::Button>() : nullptr)
    button->onClick.addListener([this] { Skip(); });
}

void StartCinemaView::start() {
  BaseUI::start();
  AudioManager::playMusic(AudioManager::m_defaultPlayer.get(), m_isfirst ? "open_story" : "open_story2");
  // The film's music is heard once, with the film.
  if (engine::AudioSource* music = AudioManager::m_defaultPlayer.get()) music->setLoop(false);
  scheduleSubtitles(*this);
}

void StartCinemaView::showText() {
  cancelInvoke("disText");
  const std::string* subtitle = nextSubtitle();
  if (!subtitle) return;
  engine::ui::Text* line = m_textContent.get();
  m_typing.kill();
  line->setText("");
  line->setColor(engine::Color::white());
  line->setSupportRichText(true);
  m_typing =
      engine::tween::typeText([line](const std::string& text) { line->setText(text); }, "", *subtitle, 1.5f, true)
          .setTarget(line);
  if (m_strStayTime > 0) invoke("disText", m_strStayTime);
}

void StartCinemaView::disText() {
  m_typing.kill();
  if (engine::ui::Text* line = m_textContent.get()) line->setText("");
}

void StartCinemaView::Skip() { finish(); }

void StartCinemaView::finish() {
  // A skip and the film's end may come together: play starts once.
  if (m_finished) return;
  m_finished = true;
  cmpletelistener.invoke();
  if (!m_isfirst) {
    analytics("new_guid7_donghua2jieshu");
    // An opener that copied the film without a handler (the end of a dialogue cinema) would
    // leave its last picture over the game for good: the film goes when no handler took it.
    if (!gameObject()->isDestroyQueued()) engine::destroy(gameObject());
    return;
  }
  analytics("guid_new_start");
  if (GameControl* control = GameControl::s_Instance()) {
    control->InitGame();
  } else {
    engine::log::error("StartCinemaView: no game controller to start play");
  }
  vorn::UI::UIManager::DestoryView(this);
}

void StartCinemaView::onDisable() {
  // No clip of this name ships: the music of the film just ends. When the scene closes the
  // camera's player may be gone before the view, and there is no music to end.
  if (engine::AudioSource* music = AudioManager::m_defaultPlayer.get()) AudioManager::playMusic(music, "111");
}

ENGINE_COMPONENT(StartCinemaView)
