/*
 * Chooses the subtitle lines by language and books one "showText" call on the view per start time;
 * the caller keeps the returned lines and steps through them.
 */
#include "story/start_cinema_subtitles.hpp"

#include "engine/core/log.hpp"
#include "framework/core/global.hpp"

std::vector<std::string> scheduleStartCinemaSubtitles(engine::Component& view, const std::vector<std::string>& chinese,
                                                      const std::vector<std::string>& english,
                                                      const std::vector<float>& startTimes) {
  std::vector<std::string> lines = vorn::Global::m_curLanguage != vorn::res_Location_en ? chinese : english;
  if (lines.empty()) return lines;
  if (lines.size() != startTimes.size()) {
    engine::log::error("m_strMsg.Count!=m_strMsgStartTime.Length");
    // The lines come back even here, so a non-empty result does not prove that calls were booked.
    return lines;
  }
  for (float at : startTimes) view.invoke("showText", at);
  return lines;
}
