#pragma once
// The HUD's walk/run button: a press-and-release button that, whenever it is enabled while the
// game's HUD is up, goes back to the HUD's walking picture and has the HUD reset walking and
// running (so a button shown again never claims a run the player is not making).
#include <functional>
#include <string>

#include "framework/ui/pointer_button.hpp"

class CustomButtonTwo : public PointerButton {
 public:
  // What the button asks of the HUD that owns it.
  class WalkRunHud {
   public:
    virtual ~WalkRunHud() = default;
    virtual const std::string& walkSprite() const = 0;
    virtual void resetRunOrWalk() = 0;
  };
  // The HUD of the running game, or null while there is none (no game controller, no HUD yet).
  // The game controller sets it; the framework cannot reach the game's layers itself.
  static inline std::function<WalkRunHud*()> s_currentHud;

  static void reflect(engine::Fields<CustomButtonTwo>& f) { f.inherit<PointerButton>(); }

 protected:
  void onEnable() override;
};
