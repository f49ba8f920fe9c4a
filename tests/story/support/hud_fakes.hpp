#pragma once
// What the HUD was asked by the story, while the HUD's own task tips, cinema button and
// controls are stand-ins. The fakes are weak: once the HUD's code defines these, it is used
// instead, and the tests read the HUD's own state (its tip queue) either way.
#include <functional>

namespace story_test {

struct HudCalls {
  std::function<void()> cinemaButton;  // the cinema button's action, while it is shown
  bool controlsShown = true;
  bool inputEnabled = true;
};

HudCalls& hudCalls();

}  // namespace story_test
