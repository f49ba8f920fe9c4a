#pragma once
// The null renderer the benchmarks' frames draw into when no picture is wanted: it keeps only
// its statistics, so recording costs nothing.
#include <memory>

#include "engine/render/renderer.hpp"

namespace bench_support {

std::unique_ptr<engine::Renderer> quietNullRenderer();

}  // namespace bench_support
