/*
 * Makes an audio player a scene component. Layout values go through the player's setters, so a
 * volume is clamped and a change reaches a sounding clip.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"

namespace engine {

void AudioSource::reflect(Fields<AudioSource>& f) {
  f.setter<std::string>("clip",
                        [](AudioSource& s, const std::string& path) {
                          auto clip = path.empty() ? nullptr : loadAudioClip(path);
                          // An empty path clears the clip without a warning; a path that yields no
                          // clip clears it too.
                          if (!path.empty() && !clip) log::warning("audio: no sound resource ", path);
                          s.setClip(std::move(clip));
                        })
      .setter<float>("volume", [](AudioSource& s, const float& v) { s.setVolume(v); })
      .setter<bool>("loop", [](AudioSource& s, const bool& v) { s.setLoop(v); })
      .setter<bool>("mute", [](AudioSource& s, const bool& v) { s.setMute(v); })
      .add("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

// Ends the clip's voice only; one-shots already fired play on.
void AudioSource::onDisable() { stop(); }

ENGINE_COMPONENT(AudioSource)

}  // namespace engine
