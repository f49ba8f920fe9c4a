/*
 * Makes a NullRenderer with its recording switched off and passes ownership to the caller.
 */
#include "bench/support/quiet_renderer.hpp"

#include "engine/render/null_renderer.hpp"

namespace bench_support {

std::unique_ptr<engine::Renderer> quietNullRenderer() {
  auto quiet = std::make_unique<engine::NullRenderer>();
  quiet->setRecording(false);
  return quiet;
}

}  // namespace bench_support
