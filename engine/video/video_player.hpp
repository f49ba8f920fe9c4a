#pragma once
// A film on the UI: decodes its file frame by frame in step with the game's frame time (scaled:
// it stands still while the game is paused), draws the current picture over its whole
// rectangle and plays the film's sound through the mixer. When the last picture has had its
// time it says so once through loopPointReached (a looping film says so at every turn).
//
// A missing or damaged file is logged as an error and ends at the next frame: the film never
// hangs its screen.
//
// Layout fields: "clip" (a resource path such as "Video/open_story": .webm, .mp4 or .mkv),
// "playOnAwake" (default true), "isLooping", "volume", "mute", and those of every graphic.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_player.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/video/video_decoder.hpp"
#include "engine/video/video_texture.hpp"

namespace engine {

class VideoPlayer : public ui::Graphic {
 public:
  std::string clip;
  bool playOnAwake = true;
  bool isLooping = false;

  Event<VideoPlayer&> loopPointReached;

  // Starts the film from its beginning (nothing while it plays).
  void play();
  // Ends the film without reporting its end.
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds of the film played.
  double time() const { return time_; }
  // The picture shown: 0 for the first, -1 when none.
  int64_t frame() const;
  // The last play ended with an error (a missing or damaged file).
  bool failed() const { return failed_; }

  void setVolume(float volume);
  float volume() const { return sound_.volume(); }
  void setMute(bool mute) { sound_.setMute(mute); }

  void draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) override;

  static void reflect(Fields<VideoPlayer>& f);

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void fail(const std::string& why);
  void end();
  // Moves to the picture of the current time; false when the film has no more.
  bool catchUp();
  void showPicture();
  void startSound();
  void keepSoundInStep(bool paused);

  VideoDecoder decoder_;
  VideoTexture texture_;
  AudioPlayer sound_;
  std::shared_ptr<const std::vector<int16_t>> samples_;
  double time_ = 0;
  bool playing_ = false;
  bool opened_ = false;
  bool endPending_ = false;
  bool failed_ = false;
  bool soundHeld_ = false;  // the sound was stopped by a pause and waits to go on
};

}  // namespace engine
