/*
 * Picks the subtitle lines by language, books one "showText" call on the view per start time, and
 * hands the lines out one by one as those calls arrive.
 */
#include "story/films/start_cinema_subtitles.hpp"

#include "engine/core/log.hpp"
#include "framework/core/global.hpp"

void StartCinemaSubtitles::reflect(engine::Fields<StartCinemaSubtitles>& f) {
  f.add("m_isfirst", &StartCinemaSubtitles::m_isfirst)
      .add("m_strMsg_ch", &StartCinemaSubtitles::m_strMsg_ch)
      .add("m_strMsg_en", &StartCinemaSubtitles::m_strMsg_en)
      .add("m_strMsgStartTime", &StartCinemaSubtitles::m_strMsgStartTime)
      .add("m_strStayTime", &StartCinemaSubtitles::m_strStayTime)
      .add("m_textContent", &StartCinemaSubtitles::m_textContent);
}

void StartCinemaSubtitles::scheduleSubtitles(engine::Component& view) {
  m_strIdex = -1;
  m_strMsg = vorn::Global::m_curLanguage != vorn::res_Location_en ? m_strMsg_ch : m_strMsg_en;
  if (m_strMsg.empty()) return;
  if (m_strMsg.size() != m_strMsgStartTime.size()) {
    engine::log::error("m_strMsg.Count!=m_strMsgStartTime.Length");
    return;
  }
  for (float at : m_strMsgStartTime) view.invoke("showText", at);
}

const std::string* StartCinemaSubtitles::nextSubtitle() {
  // A missing text component also gives null, so after a non-null result the caller may use
  // m_textContent unchecked.
  if (m_strIdex + 1 >= static_cast<int>(m_strMsg.size()) || !m_textContent) return nullptr;
  ++m_strIdex;
  return &m_strMsg[static_cast<size_t>(m_strIdex)];
}
