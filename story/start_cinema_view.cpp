/*
 * Runs a story film from its first frame to its end or skip. awake ties the film's end and the
 * skip button to finish, and start then sets the music and hands the subtitle texts and times to
 * the scheduler. showText and disText share one text object, one typing tween and the index
 * m_strIdex, which moves forward by one line a call. finish is the single way out: it tells the
 * listeners first, and only the first film then starts play and removes the view.
 */
#include "story/start_cinema_view.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/video/video_player.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "framework/ui/ui_manager.hpp"
#include "story/start_cinema_subtitles.hpp"
#include "world/control/game_control.hpp"

namespace {

// Does nothing when no SDK instance exists, so the callers need no check of their own.
void analytics(const char* event) {
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->onEvent(event, "param,1");
}

}  // namespace

// Only the fields a layout sets are listed. m_strMsg, m_strIdex and m_finished are left out
// because start and finish fill them while the view runs.
void StartCinemaView::reflect(engine::Fields<StartCinemaView>& f) {
  f.inherit<BaseUI>()
      .add("m_isfirst", &StartCinemaView::m_isfirst)
      .add("m_strMsg_ch", &StartCinemaView::m_strMsg_ch)
      .add("m_strMsg_en", &StartCinemaView::m_strMsg_en)
      .add("m_strMsgStartTime", &StartCinemaView::m_strMsgStartTime)
      .add("m_strStayTime", &StartCinemaView::m_strStayTime)
      .add("m_textContent", &StartCinemaView::m_textContent)
      .add("m_skipBut", &StartCinemaView::m_skipBut);
}

void StartCinemaView::awake() {
  // Both methods are bound under a name because delayed calls go by name: showText queues and
  // cancels "disText" that way. Renaming one means changing its string too.
  bindMethod("showText", [this] { showText(); });
  bindMethod("disText", [this] { disText(); });
  analytics(m_isfirst ? "video_start_1" : "video_start_2");
  engine::GameObject* film = Find(gameObject(), "VideoPlayer", false);
  // A missing child and a child without a player end in the same branch. The view still works
  // then, but it stays open until the skip button is used.
  if (auto* player = film ? film->getComponent<engine::VideoPlayer>() : nullptr) {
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
  m_strIdex = -1;
  m_strMsg = scheduleStartCinemaSubtitles(*this, m_strMsg_ch, m_strMsg_en, m_strMsgStartTime);
}

void StartCinemaView::showText() {
  // Drops the hide queued by the line before. With a stay of 3 seconds and lines at 10 and 12,
  // that hide would come at 13 and wipe the second line after one second.
  cancelInvoke("disText");
  // With three lines the index stops at 2, since 2 + 1 is not below 3. An empty list returns on
  // the first call.
  if (m_strIdex + 1 >= static_cast<int>(m_strMsg.size())) return;
  ++m_strIdex;
  engine::ui::Text* line = m_textContent.get();
  if (!line) return;
  // A tween still typing the previous line would go on writing over the new one, so it ends before
  // the text is cleared.
  m_typing.kill();
  line->setText("");
  line->setColor(engine::Color::white());
  line->setSupportRichText(true);
  m_typing = engine::tween::typeText([line](const std::string& text) { line->setText(text); }, "",
                                     m_strMsg[static_cast<size_t>(m_strIdex)], 1.5f, true)
                 .setTarget(line);
  if (m_strStayTime > 0) invoke("disText", m_strStayTime);
}

void StartCinemaView::disText() {
  // If the stay is shorter than the typing, the tween would fill the line again after it was
  // emptied.
  m_typing.kill();
  if (engine::ui::Text* line = m_textContent.get()) line->setText("");
}

void StartCinemaView::Skip() { finish(); }

void StartCinemaView::finish() {
  // A skip and the film's end may come together: play starts once.
  if (m_finished) return;
  // Set before the listeners run, so a listener that calls finish or Skip again returns at once.
  m_finished = true;
  cmpletelistener.invoke();
  if (!m_isfirst) {
    analytics("new_guid7_donghua2jieshu");
    return;
  }
  analytics("guid_new_start");
  if (GameControl* control = GameControl::s_Instance()) {
    control->InitGame();
  } else {
    engine::log::error("StartCinemaView: no game controller to start play");
  }
  // Kept as the last step, after the view's own members have been used.
  vorn::UI::UIManager::DestoryView(this);
}

void StartCinemaView::onDisable() {
  // No clip of this name ships: the music of the film just ends.
  AudioManager::playMusic(AudioManager::m_defaultPlayer.get(), "111");
}

ENGINE_COMPONENT(StartCinemaView)
