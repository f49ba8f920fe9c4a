#pragma once
// The return-home countdown effect that runs over the player (GameView::m_curReturnPrefab).
#include "engine/core/component.hpp"

class returnHome : public engine::Component {
 public:
  // Moving or attacking may break the countdown.
  bool isCanBreak = false;
};
