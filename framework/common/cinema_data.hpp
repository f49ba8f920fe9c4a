#pragma once
// One dialogue cinema.
#include <vector>

#include "framework/common/cinema_frame.hpp"

namespace vorn::Common {

class CinemaData {
 public:
  int m_Idx = 0;
  int m_startFrame = 0;
  int m_compeletTarkIdx = 0;
  int m_receiveTaskIdx = 0;
  int m_talkPeopleNum = 0;
  std::vector<CinemaFrame> m_frames;

  // Inserts an empty frame (with one empty talk entry) at idx and renumbers the frames.
  void addFrames(int idx);
  void removeFrames(int idx);
  void removeFrames(const CinemaFrame& cf2);
};

}  // namespace vorn::Common
