#pragma once
// What both opening cut-scene views keep of their subtitles, as their layouts set it, and what
// they do with it when they start: take the lines of the language in use (Chinese for any
// language but English) and have their "showText" called at each line's second.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

class StartCinemaSubtitles {
 public:
  // First film (start of play) or second film.
  bool m_isfirst = true;
  // The subtitles in use, and the two languages they are taken from.
  std::vector<std::string> m_strMsg;
  std::vector<std::string> m_strMsg_ch;
  std::vector<std::string> m_strMsg_en;
  // The second of the film at which each subtitle is shown; one per subtitle.
  std::vector<float> m_strMsgStartTime;
  // Seconds a subtitle stays; 0 or less keeps it until the next one.
  float m_strStayTime = 0;
  engine::Ref<engine::ui::Text> m_textContent;
  // Index of the subtitle shown, -1 before the first.
  int m_strIdex = -1;

  static void reflect(engine::Fields<StartCinemaSubtitles>& f);

 protected:
  // Lines and times of different counts are an error: nothing is scheduled and the film plays
  // without subtitles.
  void scheduleSubtitles(engine::Component& view);
  // Moves to the next line and returns it with the line's text, or null when none is left.
  const std::string* nextSubtitle();
};
