#pragma once
// The mixer of headless runs and tests: it makes no sound and keeps a record of every request,
// so a test can ask what was played, how loud, and what was stopped.
#include <vector>

#include "engine/audio/mixer_backend.hpp"

namespace engine {

struct MixerEvent {
  enum class Kind { Start, Stop, Volume, Looping };
  Kind kind;
  VoiceId voice = 0;
  std::string clip;  // the clip's name
  float volume = 0;  // Start, Volume
  bool loop = false; // Start, Looping
};

class NullMixer : public MixerBackend {
 public:
  // Makes a fresh recording mixer the one every player uses, and returns it.
  static NullMixer& install();

  // Any existing file "decodes"; the clip carries no samples.
  std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string name) override;
  // The clip keeps no samples; their length is remembered (sampleFrames).
  std::shared_ptr<AudioClip> fromSamples(std::vector<int16_t> samples, std::string name) override;
  VoiceId start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setLooping(VoiceId voice, bool loop) override;
  // Looping voices play until stopped; other voices until finishOneShots().
  bool isPlaying(VoiceId voice) const override;

  // Lets every voice that does not loop come to its end.
  void finishOneShots();

  const std::vector<MixerEvent>& events() const { return events_; }
  // The Start events only, in order.
  std::vector<MixerEvent> starts() const;
  int loadCount() const { return loads_; }
  // Stereo frames of the last clip made from samples.
  size_t sampleFrames() const { return sampleFrames_; }
  void clear() { events_.clear(); }

 private:
  struct Voice {
    VoiceId id;
    std::string clip;
    bool loop;
  };
  const Voice* find(VoiceId id) const;
  std::string clipOf(VoiceId id) const;

  std::vector<MixerEvent> events_;
  std::vector<Voice> playing_;
  VoiceId nextId_ = 1;
  int loads_ = 0;
  size_t sampleFrames_ = 0;
};

}  // namespace engine
