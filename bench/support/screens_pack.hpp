#pragma once
// The shipped content pack loaded as at start-up, with the event system and the view stack,
// over a data folder of the benchmark's own and a new player with an empty storehouse: what
// the benchmarks of the item and map screens stand on.
#include <filesystem>
#include <string_view>

namespace engine {
class Application;
}

namespace bench_support {

// sourceRoot: the source tree (its assets/ is the pack); dataFolder: a folder name under the
// system's temporary folder.
void openScreensPack(engine::Application& app, const std::filesystem::path& sourceRoot, std::string_view dataFolder);

}  // namespace bench_support
