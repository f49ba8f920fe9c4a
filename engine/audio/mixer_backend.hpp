#pragma once
// What the audio players need of a sound device: voices started, stopped and turned up or down.
// The SDL2_mixer backend plays through the sound card; the null backend (the default, used
// headless and in tests) only records what it was asked to play.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// One sounding clip. 0 is no voice; a stale id reads as not playing.
using VoiceId = uint32_t;

// The rate of samples made in memory (fromSamples).
inline constexpr int kSampleRate = 44100;

class MixerBackend {
 public:
  virtual ~MixerBackend() = default;

  // Decodes a sound file. Null when it cannot be read (the backend logs why).
  virtual std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string name) = 0;
  // A clip of samples made in memory (a film's sound track): 16-bit signed, interleaved
  // stereo, kSampleRate frames a second. Null when the backend cannot take them (it logs why).
  virtual std::shared_ptr<AudioClip> fromSamples(std::vector<int16_t> samples, std::string name) = 0;
  // Starts a clip from its beginning at volume 0..1 on a voice of its own. A looping voice
  // repeats until stopped. Returns 0 when every voice is busy.
  virtual VoiceId start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  // Turning looping off lets the voice finish its current pass; turning it on keeps a voice
  // going that was started looping.
  virtual void setLooping(VoiceId voice, bool loop) = 0;
  // False once the voice has finished or was stopped.
  virtual bool isPlaying(VoiceId voice) const = 0;
};

// The mixer every player uses. Until one is installed it is a NullMixer.
MixerBackend& mixer();
// Installs a backend (null puts a fresh NullMixer back). Clips and voices of the previous
// backend must no longer be in use.
void setMixer(std::unique_ptr<MixerBackend> backend);

}  // namespace engine
