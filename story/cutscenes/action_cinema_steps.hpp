#pragma once
// The 23 commands of an action cut-scene, by ActionCinema_Type: moving, turning and animating
// the player character, monsters, companions and scene objects, moving and zooming the camera,
// speech bubbles, black tips and book pages, objects added, removed, shown and hidden, maps
// unlocked and entered, the map states saved, the weather forced and sounds played. A command
// either is done at once or calls `done` when its wait (a timer, a move, a tween, a button) ends.
#include <functional>
#include <string>

#include "engine/core/math.hpp"
#include "framework/common/action_cinema_data.hpp"

class ActionCinema;

namespace vorn::UI {
class BaseUI;
}

class ActionCinemaSteps {
 public:
  using Done = std::function<void()>;

  // Runs one command of ac: true when it is done at once, else `done` runs when it is.
  static bool run(ActionCinema& ac, const vorn::Common::ActionCinemaData& command, Done done);

  // Unlocks the main camera when a command locked it.
  static void releaseCameraLock();
  // The black tip (dialog 17): the text typed in over `typeSeconds`, faded out after `seconds`,
  // then closed; `closed` runs once it has closed. Null when the dialog could not open.
  static constexpr float kBlackTipTypeSeconds = 0.6f;
  static vorn::UI::BaseUI* showBlackTip(const std::string& text, float seconds, Done closed = {},
                                        float typeSeconds = kBlackTipTypeSeconds);
  // The book page (dialog 18): `closed` runs when its exit button is pressed.
  static vorn::UI::BaseUI* showBookStyleMessage(const std::string& text, float typeSeconds, Done closed = {});
};
