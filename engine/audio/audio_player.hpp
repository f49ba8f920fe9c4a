#pragma once
// A player of one clip at a time (music, a weather loop) that can also fire short sounds over
// it. Short sounds keep their own volume: the player's volume belongs to its clip alone, so
// turning the music down or off never changes how loud a click is. Muting silences both.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer_backend.hpp"

namespace engine {

class AudioPlayer {
 public:
  AudioPlayer() = default;
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

  // 0..1, applied at once to the clip that is sounding.
  void setVolume(float volume);
  float volume() const { return volume_; }

  // Applied at once when the clip is sounding (turning it off lets the current pass finish).
  void setLoop(bool loop);
  bool loop() const { return loop_; }

  void setMute(bool mute);
  bool mute() const { return mute_; }

  // Plays the clip from its start (stopping what it was playing); nothing without a clip.
  void play();
  void stop();
  bool isPlaying() const;

  // Fires a clip once at its own volume (0..1) without touching the player's clip. Several
  // may overlap.
  void playOneShot(const std::shared_ptr<AudioClip>& clip, float volume);

 private:
  struct OneShot {
    VoiceId voice;
    float volume;
  };
  float audible(float volume) const { return mute_ ? 0.0f : volume; }
  void dropFinishedOneShots();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
