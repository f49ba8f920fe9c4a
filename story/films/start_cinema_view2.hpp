#pragma once
// The second opening cut-scene in its skeletal form: an animation with subtitles that fade in
// and out, and a skip button shown after 8 seconds. It is a world object that keeps to the
// camera. It ends once (isClickSkip), by the skip button or when an animation of its skeleton
// completes, and removes itself a second later; it calls no completion handler (its openers
// listen to the film form, StartCinemaView).
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui/base_ui.hpp"
#include "story/films/start_cinema_subtitles.hpp"

class StartCinemaView2 : public vorn::UI::BaseUI, public StartCinemaSubtitles {
 public:
  engine::Ref<engine::SkeletonAnimation> m_skele;
  // A full-screen image the cut-scene fades in over the map before it starts.
  engine::Ref<engine::ui::Image> hideImg;
  // The node of the subtitle canvas.
  engine::Ref<engine::GameObject> m_canves;
  engine::Ref<engine::GameObject> m_skipbut;
  // The end has begun.
  bool isClickSkip = false;

  // Bound to the skip button; both may also be called by name ("Skip", "finish").
  void Skip();
  void finish();
  void showShip();
  void Destory();

  static void reflect(engine::Fields<StartCinemaView2>& f);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void showText();
  void disText();
  void followCamera();
  // Begins the end: hides the line, tells the tutorial's analytics, hides the player's pack and
  // removes the cut-scene a second later. False when the end had begun already.
  bool beginEnd();

  engine::Tween m_fade;
};
