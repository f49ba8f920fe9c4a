#pragma once
// The sound of a film file, decoded whole when the film starts and resampled to what the mixer
// takes from memory: 16-bit interleaved stereo at kSampleRate. A film without sound has an
// empty track; a damaged sound stream is an error and leaves the film silent.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct SoundTrack {
  std::vector<int16_t> samples;  // interleaved left, right
  std::string error;             // set when the film has sound that could not be decoded

  double seconds() const;
};

SoundTrack decodeSoundTrack(const std::filesystem::path& file);

}  // namespace engine
