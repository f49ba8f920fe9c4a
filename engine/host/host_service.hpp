#pragma once
// Runs the stand-in platform with the frame: ad shows count down in real time (they go on while
// the game is paused) and the ad network's events reach the game after its routines.
#include "engine/core/service.hpp"

namespace engine::host {

class HostService : public Service {
 public:
  void afterRoutines() override;
};

}  // namespace engine::host
