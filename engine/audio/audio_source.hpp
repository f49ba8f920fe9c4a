#pragma once
// A player that lives on a scene object (the camera's music, a boss's battle theme). It stops
// when disabled or destroyed; "playOnAwake" starts it when it is enabled.
//
// Layout fields: "clip" (a resource path such as "audio/bgm_Cover"), "volume", "loop", "mute",
// "playOnAwake".
#include "engine/audio/audio_player.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace engine {

class AudioSource : public Component, public AudioPlayer {
 public:
  bool playOnAwake = false;

  static void reflect(Fields<AudioSource>& f);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
