/*
 * Reads a saved file whole after checking its existence, type and size, and reports the outcome as
 * a status with a reason.
 */
#include "engine/core/saved_file.hpp"

#include <system_error>

#include "engine/core/resources.hpp"

namespace engine::files {

SavedFile readSavedFile(const std::filesystem::path& file, std::size_t maxBytes) {
  namespace fs = std::filesystem;
  SavedFile out;
  std::error_code ec;
  if (!fs::exists(file, ec)) return out;
  out.status = SavedFile::Status::Unusable;
  if (!fs::is_regular_file(file, ec)) {
    out.error = "it is not a plain file";
    return out;
  }
  // On failure file_size() returns the largest uintmax_t, so a size that cannot be determined
  // normally ends here too.
  if (fs::file_size(file, ec) > maxBytes) {
    out.error = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return out;
  }
  auto bytes = resources::readBinaryFile(file);
  if (!bytes) {
    out.error = "it cannot be read";
    return out;
  }
  out.bytes = std::move(*bytes);
  out.status = SavedFile::Status::Read;
  return out;
}

}  // namespace engine::files
