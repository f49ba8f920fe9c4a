#pragma once
// One stream (the pictures or the sound) of a film file read through FFmpeg's libavformat and
// decoded with libavcodec, frame by frame. Engine-internal: only the video decoders use it.
// Every failure is kept as a message; nothing here logs or throws.
#include <filesystem>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine {

class MediaStream {
 public:
  enum class Step { Frame, End, Error };

  MediaStream();
  ~MediaStream();
  MediaStream(const MediaStream&) = delete;
  MediaStream& operator=(const MediaStream&) = delete;

  // Opens the file's best stream of the kind. False with error() when the file cannot be read
  // or has no such stream that can be decoded (hasStream tells the second case apart).
  bool open(const std::filesystem::path& file, AVMediaType kind);
  bool hasStream() const { return index_ >= 0; }
  const std::string& error() const { return error_; }

  // Decodes the next frame of the stream into `frame`. End once the stream is drained; Error
  // when the file turns out damaged (error() says how).
  Step next(AVFrame* frame);
  // Back to the first frame.
  bool rewind();

  AVCodecContext* codec() const { return codec_; }
  AVStream* stream() const { return format_ && index_ >= 0 ? format_->streams[index_] : nullptr; }
  // The length of the stream in seconds (the file's when the stream does not say); 0 unknown.
  double duration() const;
  // The time of a frame in seconds from the start of the stream.
  double secondsOf(const AVFrame* frame) const;

 private:
  Step fail(const char* what, int code);
  void close();

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  int index_ = -1;
  bool draining_ = false;
  std::string error_;
};

// FFmpeg's text for an error code.
std::string ffmpegError(int code);

}  // namespace engine
