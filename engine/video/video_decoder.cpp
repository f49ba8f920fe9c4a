/*
 * Turns a film file into a series of pictures held one at a time in a single AVFrame. open()
 * decodes the first picture and sets up the converter from its size and format; advance() and
 * rewind() replace the picture, and copyPixels() converts it on request, so skipped pictures cost
 * no conversion. advance() gives false both at the end and on damage, and of the two only damage
 * fills error().
 */
#include "engine/video/video_decoder.hpp"

#include "engine/video/media_stream.hpp"

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {

struct VideoDecoder::Impl {
  MediaStream stream;
  AVFrame* frame = av_frame_alloc();
  SwsContext* scaler = nullptr;
  int width = 0, height = 0, format = -1;  // of the first picture: what every copy is made from
  double frameRate = 25;
  double duration = 0;
  double frameTime = 0;
  int64_t frames = 0;
  std::string error;

  ~Impl() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
  }

  // The time of the picture just decoded; counted from the rate when the file has no stamps.
  void stamp() {
    const double t = stream.secondsOf(frame);
    // frames still counts the pictures before this one, so at 25 a second the third picture
    // without a stamp gets 2 / 25 = 0.08 s.
    frameTime = t >= 0 ? t : double(frames) / frameRate;
    ++frames;
  }
};

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(const std::filesystem::path& file) {
  // A new Impl drops the stream, converter, counters and error of a film opened before.
  impl_ = std::make_unique<Impl>();
  Impl& d = *impl_;
  if (!d.frame) {
    d.error = "out of memory";
    return false;
  }
  if (!d.stream.open(file, AVMEDIA_TYPE_VIDEO)) {
    d.error = d.stream.error();
    return false;
  }
  const AVStream* s = d.stream.stream();
  // The average rate is preferred. When the chosen rate is unusable, frameRate keeps its 25, so
  // frameDuration() does not divide by zero.
  const AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) d.frameRate = av_q2d(rate);
  d.duration = d.stream.duration();
  if (!advance()) {
    // advance() leaves the error empty at the end of the stream; an end this early means there was
    // nothing to decode.
    if (d.error.empty()) d.error = file.string() + " holds no picture";
    return false;
  }
  d.width = d.frame->width;
  d.height = d.frame->height;
  d.format = d.frame->format;
  // Source and target sizes are equal, so only the pixel format changes.
  d.scaler = sws_getContext(d.width, d.height, AVPixelFormat(d.frame->format), d.width, d.height, AV_PIX_FMT_RGB32,
                            SWS_POINT, nullptr, nullptr, nullptr);
  if (!d.scaler) {
    d.error = file.string() + ": its picture format cannot be converted";
    return false;
  }
  return true;
}

const std::string& VideoDecoder::error() const { return impl_->error; }
int VideoDecoder::width() const { return impl_->width; }
int VideoDecoder::height() const { return impl_->height; }
double VideoDecoder::frameRate() const { return impl_->frameRate; }
double VideoDecoder::frameTime() const { return impl_->frameTime; }
double VideoDecoder::frameDuration() const { return 1.0 / impl_->frameRate; }
int64_t VideoDecoder::frameCount() const { return impl_->frames; }

double VideoDecoder::duration() const { return impl_->duration; }

bool VideoDecoder::advance() {
  Impl& d = *impl_;
  switch (d.stream.next(d.frame)) {
    case MediaStream::Step::Frame:
      d.stamp();
      return true;
    case MediaStream::Step::End:
      return false;
    case MediaStream::Step::Error:
      d.error = d.stream.error();
      return false;
  }
  return false;
}

bool VideoDecoder::rewind() {
  Impl& d = *impl_;
  if (!d.stream.rewind()) return false;
  // Reset before advance(), so the first picture counts as one again and times reckoned from the
  // rate restart at 0.
  d.frames = 0;
  return advance();
}

void VideoDecoder::copyPixels(uint8_t* pixels, int pitch) const {
  const Impl& d = *impl_;
  // A damaged film may change its picture size or format midway; such pictures are not shown,
  // so a copy never goes past the pixels it was given or reads planes that are not there.
  if (!d.scaler || !pixels || d.frame->width != d.width || d.frame->height != d.height || d.frame->format != d.format)
    return;
  uint8_t* planes[4] = {pixels, nullptr, nullptr, nullptr};
  int pitches[4] = {pitch, 0, 0, 0};
  sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, pitches);
}

}  // namespace engine
