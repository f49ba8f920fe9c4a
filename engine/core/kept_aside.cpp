/*
 * Tries a fixed run of sibling names in order and renames the file to the first free one.
 */
#include "engine/core/kept_aside.hpp"

#include <string>
#include <system_error>

namespace engine::files {

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file) {
  constexpr int kNames = 100;
  for (int n = 1; n <= kNames; ++n) {
    std::filesystem::path aside = file;
    aside += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
    std::error_code ec;
    // A failed check reads as "not there", so the rename below decides.
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace engine::files
