/*
 * Plays one clip on a single tracked voice and keeps a list of one-shot voices beside it. Volume,
 * loop and mute are stored here, so they outlive a voice: a change is pushed to a sounding voice,
 * and play() hands them to the next.
 */
#include "engine/audio/audio_player.hpp"

#include "engine/core/math.hpp"

namespace engine {

AudioPlayer::~AudioPlayer() {
  stop();
  for (const auto& shot : oneShots_) mixer().stop(shot.voice);
}

void AudioPlayer::setVolume(float volume) {
  volume_ = clamp01(volume);
  if (isPlaying()) mixer().setVolume(voice_, audible(volume_));
}

void AudioPlayer::setLoop(bool loop) {
  loop_ = loop;
  if (isPlaying()) mixer().setLooping(voice_, loop);
}

void AudioPlayer::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (isPlaying()) mixer().setVolume(voice_, audible(volume_));
  // Finished voices go first, so that only sounding one-shots get the new level.
  dropFinishedOneShots();
  for (const auto& shot : oneShots_) mixer().setVolume(shot.voice, audible(shot.volume));
}

void AudioPlayer::play() {
  stop();
  if (!clip_) return;
  voice_ = mixer().start(clip_, audible(volume_), loop_);
}

void AudioPlayer::stop() {
  if (voice_ != 0) mixer().stop(voice_);
  voice_ = 0;
}

bool AudioPlayer::isPlaying() const { return voice_ != 0 && mixer().isPlaying(voice_); }

void AudioPlayer::playOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip) return;
  dropFinishedOneShots();
  float level = clamp01(volume);
  VoiceId voice = mixer().start(clip, audible(level), false);
  // Voice 0 means nothing started. The level is stored as if unmuted, so that unmuting can restore
  // it.
  if (voice != 0) oneShots_.push_back({voice, level});
}

void AudioPlayer::dropFinishedOneShots() {
  std::erase_if(oneShots_, [](const OneShot& shot) { return !mixer().isPlaying(shot.voice); });
}

}  // namespace engine
