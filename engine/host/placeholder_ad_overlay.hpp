#pragma once
// What the stand-in shows while an ad "plays": a dark screen over everything that takes every
// touch (as the ad's own screen would), what is showing and how long is left, and a close
// button. Touching the screen counts as a click on the ad; the button closes it early.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/host/ad_mediation.hpp"

namespace engine::host {

class PlaceholderAdOverlay : public AdOverlay {
 public:
  // The overlay draws above every canvas of the game.
  static constexpr int kSortingOrder = 30000;

  explicit PlaceholderAdOverlay(AdMediation& ads) : ads_(ads) {}
  ~PlaceholderAdOverlay() override;

  void show(AdKind kind) override;
  void hide() override;
  // The overlay's root object while it shows (null otherwise).
  GameObject* root() const { return root_.get(); }

 private:
  AdMediation& ads_;
  Ref<GameObject> root_;
};

}  // namespace engine::host
