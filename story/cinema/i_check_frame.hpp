#pragma once
// What the dialogue screen asks before it enables a choice of a cinema frame; the game
// controller answers.
#include "framework/common/cinema_frame.hpp"

class ICheckFrame {
 public:
  virtual ~ICheckFrame() = default;
  virtual bool GoodRepEnable(const vorn::Common::CinemaFrame& frame) = 0;
  virtual bool BadRepEnable(const vorn::Common::CinemaFrame& frame) = 0;
  virtual bool ItemEnable(const vorn::Common::CinemaFrame& frame) = 0;
  virtual bool teammateEnable(int cinemaIdx) = 0;
};
