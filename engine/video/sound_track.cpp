/*
 * Decodes a film's whole sound in one go into interleaved 16-bit stereo. decodeSoundTrack() pulls
 * frames from a MediaStream and hands each to append(), which sets up the converter from the first
 * frame and holds later frames to that layout. The outcome is samples, an empty track without an
 * error when no sound stream was found, or an error with the samples cleared.
 */
#include "engine/video/sound_track.hpp"

#include "engine/audio/mixer_backend.hpp"
#include "engine/video/media_stream.hpp"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace engine {

// Two values make one instant, so 2 * kSampleRate values last one second.
double SoundTrack::seconds() const { return double(samples.size() / 2) / kSampleRate; }

namespace {

struct Resampler {
  SwrContext* swr = nullptr;
  int format = -1, rate = 0, channels = 0;  // of the first frame, which every later one must match
  ~Resampler() { swr_free(&swr); }
};

// Appends the frame's samples, converted; false when the conversion fails or the frame is not
// laid out like the first (a damaged stream), which the converter would read past.
bool append(Resampler& r, AVFrame* frame, std::vector<int16_t>& out) {
  if (r.swr &&
      (frame->format != r.format || frame->sample_rate != r.rate || frame->ch_layout.nb_channels != r.channels))
    return false;
  if (!r.swr) {
    r.format = frame->format;
    r.rate = frame->sample_rate;
    r.channels = frame->ch_layout.nb_channels;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&r.swr, &stereo, AV_SAMPLE_FMT_S16, kSampleRate, &frame->ch_layout,
                            AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
        swr_init(r.swr) < 0)
      return false;
  }
  const int room = swr_get_out_samples(r.swr, frame->nb_samples);
  if (room < 0) return false;
  const size_t at = out.size();
  // room is an upper bound counted per channel, hence the doubling for stereo. With room 1100 and
  // made 1024 the vector grows by 2200 values and is then cut back to 2048, so no unwritten tail
  // stays behind.
  out.resize(at + size_t(room) * 2);
  uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + at);
  const int made = swr_convert(r.swr, &dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
  if (made < 0) return false;
  out.resize(at + size_t(made) * 2);
  return true;
}

}  // namespace

SoundTrack decodeSoundTrack(const std::filesystem::path& file) {
  SoundTrack track;
  MediaStream stream;
  if (!stream.open(file, AVMEDIA_TYPE_AUDIO)) {
    // Only a stream that was found but could not be opened counts as an error.
    if (stream.hasStream()) track.error = stream.error();
    return track;
  }
  AVFrame* frame = av_frame_alloc();
  Resampler resampler;
  for (;;) {
    const MediaStream::Step step = stream.next(frame);
    if (step == MediaStream::Step::End) break;
    if (step == MediaStream::Step::Error || !append(resampler, frame, track.samples)) {
      track.error =
          step == MediaStream::Step::Error ? stream.error() : "the sound of " + file.string() + " cannot be converted";
      track.samples.clear();
      break;
    }
    av_frame_unref(frame);
  }
  av_frame_free(&frame);
  return track;
}

}  // namespace engine
