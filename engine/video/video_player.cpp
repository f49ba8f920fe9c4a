/*
 * Runs a film on game time: update() adds the frame's delta to time_, and catchUp() decodes until
 * the current picture covers it. The sound is decoded whole in play() and started from time_, so
 * the film's time sets the pace and the sound is started anew after a pause or a loop. A failure
 * in play() does not end the film at once: fail() leaves playing_ set and raises endPending_, and
 * the next update() ends the film and tells the listeners.
 */
#include "engine/video/video_player.hpp"

#include <array>

#include "engine/audio/mixer_backend.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/video/sound_track.hpp"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kFilmExtensions{".webm", ".mp4", ".mkv"};

}  // namespace

void VideoPlayer::reflect(Fields<VideoPlayer>& f) {
  f.inherit<ui::Graphic>()
      .add("clip", &VideoPlayer::clip)
      .add("playOnAwake", &VideoPlayer::playOnAwake)
      .add("isLooping", &VideoPlayer::isLooping)
      .setter<float>("volume", [](VideoPlayer& p, const float& v) { p.setVolume(v); })
      .setter<bool>("mute", [](VideoPlayer& p, const bool& v) { p.setMute(v); });
}

void VideoPlayer::onEnable() {
  if (playOnAwake) play();
}

void VideoPlayer::onDisable() { stop(); }

void VideoPlayer::setVolume(float volume) { sound_.setVolume(volume); }

// frameCount() includes the current picture, so the first one, with a count of 1, is frame 0.
int64_t VideoPlayer::frame() const { return opened_ ? decoder_.frameCount() - 1 : -1; }

void VideoPlayer::play() {
  if (playing_) return;
  playing_ = true;
  failed_ = false;
  endPending_ = false;
  time_ = 0;
  const auto file = resources::find(clip, kFilmExtensions);
  if (!file) return fail("no film \"" + clip + "\"");
  opened_ = decoder_.open(*file);
  if (!opened_) return fail(decoder_.error());
  if (!texture_.acquire(decoder_.width(), decoder_.height())) return fail("no picture to draw it on");
  showPicture();
  SoundTrack track = decodeSoundTrack(*file);
  if (!track.error.empty()) log::error("video: ", clip, ": its sound cannot be played: ", track.error);
  samples_ = track.samples.empty() ? nullptr : std::make_shared<const std::vector<int16_t>>(std::move(track.samples));
  startSound();
}

// The texture is kept, so draw() still has the last picture after a stop.
void VideoPlayer::stop() {
  playing_ = false;
  endPending_ = false;
  soundHeld_ = false;
  sound_.stop();
}

void VideoPlayer::fail(const std::string& why) {
  log::error("video: ", clip, ": ", why);
  failed_ = true;
  opened_ = false;
  texture_.release();
  // Reported on the next frame, so whoever started the film has added its listener by then.
  endPending_ = true;
}

void VideoPlayer::end() {
  // Stopped before the listeners run, so one of them can start the film again; play() does nothing
  // while playing_ is set.
  stop();
  loopPointReached.invoke(*this);
}

void VideoPlayer::update() {
  if (!playing_) return;
  if (endPending_) return end();
  const float dt = Time::deltaTime();
  // Comes before time_ moves, so sound held by a pause resumes at the film time of the pause.
  keepSoundInStep(dt <= 0);
  time_ += dt;
  if (catchUp()) return;
  if (!decoder_.error().empty()) {
    failed_ = true;
    log::error("video: ", clip, ": ", decoder_.error());
    return end();
  }
  if (!isLooping) return end();
  const double length = decoder_.frameTime() + decoder_.frameDuration();
  if (!decoder_.rewind()) return fail("cannot go back to the start");
  // The overshoot carries into the next turn: with a length of 10 s and time_ at 10.02 the film
  // goes on at 0.02.
  time_ = time_ > length ? time_ - length : 0;
  showPicture();
  startSound();
  loopPointReached.invoke(*this);
}

bool VideoPlayer::catchUp() {
  bool moved = false;
  // A long game frame may pass several pictures; each is decoded, but only the one reached is
  // copied to the texture.
  while (time_ >= decoder_.frameTime() + decoder_.frameDuration()) {
    if (!decoder_.advance()) return false;
    moved = true;
  }
  if (moved) showPicture();
  return true;
}

void VideoPlayer::showPicture() {
  decoder_.copyPixels(texture_.pixels(), texture_.pitch());
  texture_.changed();
}

void VideoPlayer::startSound() {
  soundHeld_ = false;
  if (!samples_) return;
  // Doubled after the cut to a whole number, so the index is even and starts on a left value: 2 s
  // gives 4 * kSampleRate.
  const size_t from = size_t(time_ * kSampleRate) * 2;
  if (from >= samples_->size()) return;
  auto clipOfRest = mixer().fromSamples(std::vector<int16_t>(samples_->begin() + std::ptrdiff_t(from), samples_->end()),
                                        clip + "#sound");
  sound_.setClip(std::move(clipOfRest));
  sound_.play();
}

void VideoPlayer::keepSoundInStep(bool paused) {
  // The mixer cannot hold a voice, so a pause stops the sound and the film's time starts it
  // again from where the pictures are.
  if (paused && sound_.isPlaying()) {
    sound_.stop();
    soundHeld_ = true;
  } else if (!paused && soundHeld_) {
    startSound();
  }
}

void VideoPlayer::draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) {
  if (texture_.id() == kNoTexture || frame.size.x <= 0 || frame.size.y <= 0) return;
  renderer.drawImage(texture_.id(), frame, drawColor(groupAlpha));
}

}  // namespace engine

ENGINE_COMPONENT_NAMED(engine::VideoPlayer, "VideoPlayer")
