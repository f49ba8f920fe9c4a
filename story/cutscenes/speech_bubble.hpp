#pragma once
// A speech bubble put over a speaker for a while and then destroyed: what cut-scenes, monster
// events and the player's over-head tips all do with "Prefabs/talkOverHead".
#include <string>

#include "engine/core/game_object.hpp"

class TalkOverHead;

namespace speech_bubble {

inline constexpr const char* kTemplate = "Prefabs/talkOverHead";

// The bubble below speaker (a root when none) showing text for `seconds`; null (and logged)
// when the template cannot be made.
TalkOverHead* show(engine::GameObject* speaker, const std::string& text, float seconds);

}  // namespace speech_bubble
