#pragma once
// A decoded sound, shared by every player that plays it. The mixer backend that loaded it
// owns its samples; game code only names it and hands it to players.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  explicit AudioClip(std::string name) : name_(std::move(name)) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The resource path it was loaded from, e.g. "audio/au_Click".
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// Loads the sound resource at a path below assets/Resources ("audio/au_Click"; .ogg, then .wav)
// through the current mixer. Null when there is no such resource or it cannot be decoded; a
// missing resource is not logged here, since callers decide whether that is an error.
std::shared_ptr<AudioClip> loadAudioClip(std::string_view resourcePath);

}  // namespace engine
