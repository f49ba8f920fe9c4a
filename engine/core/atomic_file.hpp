#pragma once
// Writes that never leave a half-written file: the bytes go to a temporary file in the same
// directory, are flushed to disk, and the temporary then replaces the target in one rename.
#include <filesystem>
#include <string_view>

namespace engine::files {

// False (and logged) when any step fails; the previous file is then left as it was.
bool writeAtomic(const std::filesystem::path& target, std::string_view bytes);

}  // namespace engine::files
