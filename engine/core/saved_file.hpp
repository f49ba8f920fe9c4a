#pragma once
// Reading a file the game saved, which is outside input by the time it is read again: a file
// that is missing is told apart from one that cannot be what the game wrote (not a plain file,
// larger than any the game writes, unreadable). What the bytes mean is the caller's to check.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::files {

struct SavedFile {
  enum class Status { Missing, Read, Unusable };
  Status status = Status::Missing;
  std::vector<std::uint8_t> bytes;  // when Read
  std::string error;                // when Unusable: why
};

SavedFile readSavedFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine::files
