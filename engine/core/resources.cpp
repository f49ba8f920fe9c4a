#include "engine/core/resources.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

namespace {

// The first answer of `attempt` for path + each extension, in order; nullopt for an unsafe path.
template <class Attempt>
auto firstCandidate(std::string_view path, std::span<const std::string_view> extensions, Attempt&& attempt)
    -> decltype(attempt(std::filesystem::path())) {
  if (!isSafeRelativePath(path)) return std::nullopt;
  const auto base = paths::resourcesDir() / std::filesystem::path(std::string(path));
  for (auto ext : extensions) {
    auto candidate = base;
    candidate += std::string(ext);
    if (auto found = attempt(candidate)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> find(std::string_view path, std::span<const std::string_view> extensions) {
  return firstCandidate(path, extensions, [](const std::filesystem::path& candidate) -> std::optional<std::filesystem::path> {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return std::nullopt;
  });
}

namespace {

struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads the whole file in one go into a buffer of its size. Only regular files are read: a
// directory opens on Linux and then fails mid-read, and a pipe would block (hence O_NONBLOCK,
// which changes nothing for a regular file).
template <class Buffer>
std::optional<Buffer> readWhole(const std::filesystem::path& file) {
  const OpenFile f{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat info {};
  if (f.fd < 0 || ::fstat(f.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  Buffer bytes(static_cast<size_t>(info.st_size), 0);
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(f.fd, reinterpret_cast<char*>(bytes.data()) + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // cut short while we read: what is there
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

std::optional<std::string> loadText(std::string_view path) {
  static constexpr std::array<std::string_view, 4> kTextExtensions{".xml", ".txt", ".json", ".bytes"};
  // Opening each candidate is the existence check: a missing one costs a failed open.
  return firstCandidate(path, kTextExtensions, readWhole<std::string>);
}

std::optional<std::string> readFile(const std::filesystem::path& file) { return readWhole<std::string>(file); }

std::optional<std::vector<unsigned char>> readBinaryFile(const std::filesystem::path& file) {
  return readWhole<std::vector<unsigned char>>(file);
}

}  // namespace engine::resources
