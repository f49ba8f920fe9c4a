#pragma once
// The world-space speech bubble over a speaker: a copy of "Prefabs/talkOverHead" attached below
// the speaker, kept upright just above its parent.
#include <string>

#include "engine/core/component.hpp"

class TalkOverHead : public engine::Component {
 public:
  // Shows msg for showtime seconds, then destroys the bubble (isDestory) or only hides it.
  void showText(const std::string& msg, float showtime, bool isDestory);
};
