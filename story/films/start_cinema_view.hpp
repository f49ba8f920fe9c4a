#pragma once
// The opening film with its timed subtitles and music. As the first film (view 15, opened by
// the save-slot screen for a new game) its end or skip starts play; as the second film (on the
// layout "Prefabs/view/StartCinemaView2", copied into the scene by the prologue's end) it
// calls the handlers its opener added, and goes unless a handler removed it already.
//
// The film plays on the child "VideoPlayer"; its end finishes the view. Finishing happens once:
// a skip tap and the film's end in the same moment, or two taps, start play a single time.
// Being a screen canvas, the view stays over the camera's picture without following it.
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/event.hpp"
#include "framework/ui/base_ui.hpp"
#include "story/films/start_cinema_subtitles.hpp"

class StartCinemaView : public vorn::UI::BaseUI, public StartCinemaSubtitles {
 public:
  using StartCinemaViewEnd = vorn::Event<>;

  // Called once, when the film ends or is skipped; callers add their handler.
  StartCinemaViewEnd cmpletelistener;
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
