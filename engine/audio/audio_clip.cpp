/*
 * Resolves a resource path to a file and has the current mixer decode it, naming the clip by the
 * path rather than the file found.
 */
#include "engine/audio/audio_clip.hpp"

#include <array>

#include "engine/audio/mixer_backend.hpp"
#include "engine/core/resources.hpp"

namespace engine {

std::shared_ptr<AudioClip> loadAudioClip(std::string_view resourcePath) {
  static constexpr std::array<std::string_view, 2> kExtensions{".ogg", ".wav"};
  auto file = resources::find(resourcePath, kExtensions);
  if (!file) return nullptr;
  return mixer().load(*file, std::string(resourcePath));
}

}  // namespace engine
