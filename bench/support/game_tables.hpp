#pragma once
// The game's tables and clock loaded the way start-up loads them, for a benchmark that builds its
// frame more than once, with its saves and preferences in a folder of its own.
#include <string>

namespace bench_support {

// Every table of the content pack, the game clock object, the write folder under the system's
// temporary folder.
void loadGameTables(const std::string& writeFolder);

}  // namespace bench_support
