/*
 * Resolves a file name against the folder of the file naming it, then strips the resource folder
 * and the extension.
 */
#include "engine/tiled/resource_path.hpp"

#include "engine/core/paths.hpp"

namespace engine::tiled {

std::optional<std::string> resourcePathFor(const std::filesystem::path& namingFile, const std::string& relative) {
  std::error_code ec;
  const auto file = std::filesystem::weakly_canonical(namingFile.parent_path() / relative, ec);
  if (ec) return std::nullopt;
  auto rel = file.lexically_relative(std::filesystem::weakly_canonical(paths::resourcesDir(), ec));
  // A leading ".." means the file lies outside the resource folder.
  if (ec || rel.empty() || *rel.begin() == "..") return std::nullopt;
  return rel.replace_extension().generic_string();
}

}  // namespace engine::tiled
