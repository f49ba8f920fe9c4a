#pragma once
// A file that cannot be used is not deleted: it is renamed beside itself ("x.dat" becomes
// "x.dat.damaged", then "x.dat.damaged.2" ...), so that nothing the player had is lost and a
// maintainer can look at it, while the game starts afresh under the original name.
#include <filesystem>
#include <optional>

namespace engine::files {

// The new name, or none when no free name was found among the first hundred or the rename failed.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file);

}  // namespace engine::files
