#pragma once
// The opening film with its timed subtitles and music. As the first film (view 15, opened by
// the save-slot screen for a new game) its end or skip starts play; as the second film (on the
// layout "Prefabs/view/StartCinemaView2", copied into the scene by the prologue's end) it only
// calls the handlers its opener added, and the opener removes it.
//
// The film plays on the child "VideoPlayer"; its end finishes the view. Finishing happens once:
// a skip tap and the film's end in the same moment, or two taps, start play a single time.
// Being a screen canvas, the view stays over the camera's picture without following it.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/event.hpp"
#include "framework/ui/base_ui.hpp"

class StartCinemaView : public vorn::UI::BaseUI {
 public:
  using StartCinemaViewEnd = vorn::Event<>;

  // First film (start of play) or second film.
  bool m_isfirst = true;
  // Called once, when the film ends or is skipped; callers add their handler.
  StartCinemaViewEnd cmpletelistener;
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
  // The skip button's object; its button calls Skip.
  engine::Ref<engine::GameObject> m_skipBut;

  // Bound to the layout's skip button.
  void Skip();
  void finish();
  // Whether finish has run.
  bool finished() const { return m_finished; }

  static void reflect(engine::Fields<StartCinemaView>& f);

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;

 private:
  void showText();
  void disText();

  bool m_finished = false;
  engine::Tween m_typing;
};
