/*
 * Instantiates the bubble prefab below the speaker and passes the text and its duration to the
 * TalkOverHead component found on the copy.
 */
#include "story/cutscenes/speech_bubble.hpp"

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "screens/hud/talk_over_head.hpp"

namespace speech_bubble {

TalkOverHead* show(engine::GameObject* speaker, const std::string& text, float seconds) {
  engine::GameObject* bubble = engine::instantiate(kTemplate, speaker);
  auto* talk = bubble ? bubble->getComponent<TalkOverHead>() : nullptr;
  if (!talk) {
    // The copy already exists at this point, so a failed lookup has to remove it.
    if (bubble) engine::destroy(bubble);
    engine::log::error("no speech bubble from ", kTemplate);
    return nullptr;
  }
  talk->showText(text, seconds, true);
  return talk;
}

}  // namespace speech_bubble
