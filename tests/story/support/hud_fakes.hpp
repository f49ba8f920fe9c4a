#pragma once
// What the HUD was asked by the story, while the HUD's own task tips, cinema button and
// controls are stand-ins: these fakes take the stand-ins' place in the story's tests (the tips
// go into the HUD's own queue, as the HUD's code puts them). Delete each fake when the HUD
// defines its operation.
#include <functional>

namespace story_test {

struct HudCalls {
  std::function<void()> cinemaButton;  // the cinema button's action, while it is shown
  bool controlsShown = true;
  bool inputEnabled = true;
};

HudCalls& hudCalls();

}  // namespace story_test
