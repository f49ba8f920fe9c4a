#include "engine/core/resources.hpp"

#include <array>
#include <fstream>
#include <system_error>

#include "engine/core/paths.hpp"

namespace engine::resources {

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  if (path.size() > 1 && path[1] == ':') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> find(std::string_view path, std::span<const std::string_view> extensions) {
  if (!isSafeRelativePath(path)) return std::nullopt;
  const auto base = paths::resourcesDir() / std::filesystem::path(std::string(path));
  std::error_code ec;
  for (auto ext : extensions) {
    auto candidate = base;
    candidate += std::string(ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> loadText(std::string_view path) {
  static constexpr std::array<std::string_view, 4> kTextExtensions{".xml", ".txt", ".json", ".bytes"};
  auto file = find(path, kTextExtensions);
  if (!file) return std::nullopt;
  return readFile(*file);
}

namespace {
// A directory opens as a stream on Linux and then fails mid-read; only regular files are read.
bool isReadableFile(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}
}  // namespace

// Reads the whole file in one go into a buffer of its size.
template <class Buffer>
std::optional<Buffer> readWhole(const std::filesystem::path& file) {
  if (!isReadableFile(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  Buffer bytes(static_cast<size_t>(size), 0);
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

std::optional<std::string> readFile(const std::filesystem::path& file) { return readWhole<std::string>(file); }

std::optional<std::vector<unsigned char>> readBinaryFile(const std::filesystem::path& file) {
  return readWhole<std::vector<unsigned char>>(file);
}

}  // namespace engine::resources
