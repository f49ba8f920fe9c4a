/*
 * Opens a media file with FFmpeg, picks one stream of the wanted kind and hands out its decoded
 * frames one by one. open() must succeed before next() can deliver; next() feeds packets to the
 * decoder until a frame comes out, and rewind() starts over on the same decoder. The format, codec
 * and packet belong to the object and are released by close().
 */
#include "engine/video/media_stream.hpp"

namespace engine {

std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

MediaStream::MediaStream() {
  // FFmpeg would print its own complaints about a damaged file; ours name the film instead.
  av_log_set_level(AV_LOG_QUIET);
}

MediaStream::~MediaStream() { close(); }

void MediaStream::close() {
  // These FFmpeg calls accept null and reset the pointer, so closing twice or after a
  // half-finished open() works.
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
  index_ = -1;
  draining_ = false;
}

bool MediaStream::open(const std::filesystem::path& file, AVMediaType kind) {
  close();
  error_.clear();
  int r = avformat_open_input(&format_, file.string().c_str(), nullptr, nullptr);
  if (r < 0) {
    error_ = "cannot open " + file.string() + ": " + ffmpegError(r);
    return false;
  }
  if ((r = avformat_find_stream_info(format_, nullptr)) < 0) {
    error_ = file.string() + " is damaged: " + ffmpegError(r);
    return false;
  }
  const AVCodec* decoder = nullptr;
  // Returns the stream's index and fills in a matching decoder.
  r = av_find_best_stream(format_, kind, -1, -1, &decoder, 0);
  if (r < 0) {
    error_ = file.string() + " has no " + av_get_media_type_string(kind) + " stream that can be decoded";
    return false;
  }
  index_ = r;
  codec_ = avcodec_alloc_context3(decoder);
  packet_ = av_packet_alloc();
  if (!codec_ || !packet_) {
    error_ = "out of memory opening " + file.string();
    return false;
  }
  // The stream's parameters must be in the context before the decoder is opened.
  if ((r = avcodec_parameters_to_context(codec_, format_->streams[index_]->codecpar)) < 0 ||
      (r = avcodec_open2(codec_, decoder, nullptr)) < 0) {
    error_ = "cannot decode " + file.string() + ": " + ffmpegError(r);
    return false;
  }
  return true;
}

MediaStream::Step MediaStream::fail(const char* what, int code) {
  error_ = std::string(what) + ": " + ffmpegError(code);
  return Step::Error;
}

MediaStream::Step MediaStream::next(AVFrame* frame) {
  if (!codec_) return Step::Error;
  // Each turn either hands out a frame or consumes input, so the loop ends with the file.
  for (;;) {
    // Asks for a frame before reading on, as one packet may yield several. EAGAIN means the
    // decoder wants more input.
    int r = avcodec_receive_frame(codec_, frame);
    if (r == 0) return Step::Frame;
    if (r == AVERROR_EOF) return Step::End;
    if (r != AVERROR(EAGAIN)) return fail("the film is damaged", r);
    if (draining_) return Step::End;
    r = av_read_frame(format_, packet_);
    if (r == AVERROR_EOF) {
      draining_ = true;
      // A null packet tells the decoder that input is over, so it gives out the frames it still
      // holds back; End follows after those.
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    if (r < 0) return fail("the film cannot be read on", r);
    // Packets of other streams are dropped, leaving r at its success value from the read.
    if (packet_->stream_index == index_) r = avcodec_send_packet(codec_, packet_);
    // Each packet read must be released before the next read, whether it was sent or not.
    av_packet_unref(packet_);
    if (r < 0 && r != AVERROR(EAGAIN)) return fail("the film is damaged", r);
  }
}

bool MediaStream::rewind() {
  if (!codec_) return false;
  if (av_seek_frame(format_, index_, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Drops frames buffered from the old position and lets a decoder that was drained take input
  // again.
  avcodec_flush_buffers(codec_);
  draining_ = false;
  return true;
}

double MediaStream::duration() const {
  const AVStream* s = stream();
  if (!s) return 0;
  // Stream time counts in time_base units: 450000 at 1/90000 is 5 seconds. The container's
  // duration, in AV_TIME_BASE units, is the fallback; 0 means unknown.
  if (s->duration != AV_NOPTS_VALUE && s->duration > 0) return double(s->duration) * av_q2d(s->time_base);
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) return double(format_->duration) / AV_TIME_BASE;
  return 0;
}

double MediaStream::secondsOf(const AVFrame* frame) const {
  const AVStream* s = stream();
  if (!s) return 0;
  int64_t pts = frame->best_effort_timestamp;
  // -1 marks a frame without a timestamp, as 0 is a valid time.
  if (pts == AV_NOPTS_VALUE) return -1;
  // Makes the stream's start zero: with start 9000, timestamp 99000 at 1/90000 is 1 second.
  if (s->start_time != AV_NOPTS_VALUE) pts -= s->start_time;
  return double(pts) * av_q2d(s->time_base);
}

}  // namespace engine
