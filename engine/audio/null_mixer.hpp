#pragma once
// The mixer of headless runs and tests: it makes no sound and keeps a record of the requests,
// so a test can ask what was played, how loud, and what was stopped. Like a sound card it has a
// fixed number of voices and a game played headless for days must not pile up what it asked
// for: past kVoices one-shots the oldest one ends (on a device its clip would long have ended),
// and only the latest kRecordedEvents requests are remembered.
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
  static constexpr size_t kVoices = 32;
  static constexpr size_t kRecordedEvents = 4096;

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
  // Looping voices play until stopped; other voices until finishOneShots(), or until kVoices
  // later one-shots have started.
  bool isPlaying(VoiceId voice) const override;

  // Lets every voice that does not loop come to its end.
  void finishOneShots();

  // The latest requests, oldest first: at least the last kRecordedEvents of them.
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
  void record(MixerEvent event);
  // Ends the oldest one-shot when every voice is taken by one.
  void makeRoomForOneShot();

  std::vector<MixerEvent> events_;
  std::vector<Voice> playing_;
  VoiceId nextId_ = 1;
  int loads_ = 0;
  size_t sampleFrames_ = 0;
};

}  // namespace engine
