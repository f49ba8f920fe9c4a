#pragma once
// What the stand-in shows while an ad "plays": a screen over everything that takes every touch
// (as the ad's own screen would), with a picture in the game's art, a line that counts down to
// the reward, a bar of the time left and a close button. Touching the screen counts as a click
// on the ad; the button closes it early.
//
// The engine knows no language: the game gives the line in the player's language with
// setCaption. Without one the line is English.
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/host/ad_mediation.hpp"

namespace engine::host {

class PlaceholderAdOverlay : public AdOverlay {
 public:
  // The overlay draws above every canvas of the game.
  static constexpr int kSortingOrder = 30000;
  // The line under the picture for an ad of this kind with this many whole seconds left.
  using Caption = std::function<std::string(AdKind kind, int secondsLeft)>;

  explicit PlaceholderAdOverlay(AdMediation& ads) : ads_(ads) {}
  ~PlaceholderAdOverlay() override;

  static void setCaption(Caption caption);
  static std::string caption(AdKind kind, int secondsLeft);

  void show(AdKind kind) override;
  void hide() override;
  // The overlay's root object while it shows (null otherwise).
  GameObject* root() const { return root_.get(); }

 private:
  AdMediation& ads_;
  Ref<GameObject> root_;
};

}  // namespace engine::host
