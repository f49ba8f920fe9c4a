/*
 * Holds the one mixer that players share, made on first use and replaced by a NullMixer rather
 * than null, so mixer() can dereference it.
 */
#include "engine/audio/mixer_backend.hpp"

#include "engine/audio/null_mixer.hpp"

namespace engine {
namespace {

std::unique_ptr<MixerBackend>& current() {
  static std::unique_ptr<MixerBackend> backend = std::make_unique<NullMixer>();
  return backend;
}

}  // namespace

MixerBackend& mixer() { return *current(); }

void setMixer(std::unique_ptr<MixerBackend> backend) {
  current() = backend ? std::move(backend) : std::make_unique<NullMixer>();
}

}  // namespace engine
