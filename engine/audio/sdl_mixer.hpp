#pragma once
// The sound card through SDL2_mixer: every voice is a mixer channel, music included, so the
// default player, the weather loop and a boss theme can sound together.
#include <vector>

#include "engine/audio/mixer_backend.hpp"

namespace engine {

class SdlMixer : public MixerBackend {
 public:
  // Opens the sound device. Null when there is none; the caller keeps the null mixer then.
  static std::unique_ptr<SdlMixer> open();
  // Opens the sound device and makes it the mixer every player uses (the windowed game calls
  // this once at start). False when there is none: play then stays silent.
  static bool install();
  ~SdlMixer() override;

  std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string name) override;
  std::shared_ptr<AudioClip> fromSamples(std::vector<int16_t> samples, std::string name) override;
  VoiceId start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setLooping(VoiceId voice, bool loop) override;
  bool isPlaying(VoiceId voice) const override;

 private:
  struct Channel {
    uint32_t generation = 0;
    bool startedLooping = false;
    uint32_t startTicks = 0;
    uint32_t lengthMs = 0;
  };
  explicit SdlMixer(int channels);
  // The channel a voice is sounding on, or -1 when the voice is stale.
  int channelOf(VoiceId voice) const;
  int freeChannel() const;

  std::vector<Channel> channels_;
};

}  // namespace engine
