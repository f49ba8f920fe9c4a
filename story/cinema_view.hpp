#pragma once
// The dialogue view (dialog 4). Declared here as far as the rest of the game calls it; the
// story code defines it.
#include <functional>

#include "framework/ui/base_ui.hpp"
#include "story/i_check_frame.hpp"

class CinemaView : public vorn::UI::BaseUI {
 public:
  // The cinema being shown, -1 when none.
  static inline int m_cinemaIdx = -1;
  // Sets the cinema shown when it differs or when none is shown.
  static void CinemaIdx(int idx);

  // Asked before a choice that needs reputation or a companion is enabled.
  ICheckFrame* checkFrame = nullptr;

  // Called with the cinema's id when it ends.
  void addCinemaEndCallback(std::function<void(int cinemaIdx)> callback);
  // Called on entering every frame, the start frame included.
  void addFrameChooseCallback(std::function<void(int cinemaIdx, int frameIdx)> callback);
  // Called on entering a frame whose event id is 0 or more.
  void addFrameEventCallBack(std::function<void(int cinemaIdx, int eventId)> callback);
};
