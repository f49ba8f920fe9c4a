#pragma once
// The pictures of a film file, decoded one after another and turned into ARGB8888 pixels at
// the film's own size (the renderer scales them). FFmpeg stays inside the .cpp.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class VideoDecoder {
 public:
  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens the film and decodes its first picture. False with error() when the file is missing,
  // is no film or its first picture cannot be decoded.
  bool open(const std::filesystem::path& file);
  const std::string& error() const;

  int width() const;
  int height() const;
  // Pictures a second (25 when the file does not say).
  double frameRate() const;
  // The length of the film in seconds; 0 when the file does not say.
  double duration() const;

  // The time of the current picture, seconds from the start of the film.
  double frameTime() const;
  // How long the current picture stays.
  double frameDuration() const;
  // Pictures decoded since the film was opened or rewound, the current one included.
  int64_t frameCount() const;

  // Decodes the next picture. False at the end of the film, or when the film turns out damaged
  // (error() is then set).
  bool advance();
  bool rewind();

  // Writes the current picture as ARGB8888 rows of `pitch` bytes.
  void copyPixels(uint8_t* pixels, int pitch) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
