#pragma once
// Runs the stand-in platform with the frame: ad shows count down in real time (they go on while
// the game is paused), drawn as the placeholder overlay, and the ad network's events reach the
// game after its routines.
#include "engine/core/service.hpp"
#include "engine/host/placeholder_ad_overlay.hpp"

namespace engine::host {

class HostService : public Service {
 public:
  HostService();
  ~HostService() override;
  void afterRoutines() override;

 private:
  PlaceholderAdOverlay overlay_;
};

}  // namespace engine::host
