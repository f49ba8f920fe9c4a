/*
 * Directory and file helpers for saves: they copy or clear the plain files of a folder and open
 * files for binary reading and writing. Failures are logged and returned as false or an empty
 * optional where the method has a result.
 */
#include "framework/services/file_utils.hpp"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace fs = std::filesystem;

bool FileUtils::ensurePathEnable(const std::string& filePath) {
  std::error_code ec;
  fs::create_directories(filePath, ec);
  // Asks for the outcome instead of using create_directories' result, which is false when the
  // directory already exists.
  if (fs::is_directory(filePath, ec)) return true;
  engine::log::error("cannot create the directory ", filePath, ": ", ec.message());
  return false;
}

namespace {

// Each file is replaced whole, so a copy cut short never leaves a half-written save.
bool copyFile(const fs::path& from, const std::string& destPath) {
  auto bytes = engine::resources::readFile(from);
  if (!bytes) engine::log::error("cannot read ", from.string());
  return bytes && engine::files::writeAtomic(fs::path(destPath) / from.filename(), *bytes);
}

}  // namespace

bool FileUtils::CopyDirectory(const std::string& srcPath, const std::string& destPath, const std::string& lastFile) {
  std::error_code ec;
  fs::directory_iterator files(srcPath, ec);
  if (ec) {
    engine::log::error("cannot copy ", srcPath, ": ", ec.message());
    return false;
  }
  if (!ensurePathEnable(destPath)) return false;
  bool copiedAll = true;
  std::optional<fs::path> last;
  for (const auto& entry : files) {
    // Subdirectories are skipped, so the copy is one level deep.
    if (!entry.is_regular_file(ec)) continue;
    if (!lastFile.empty() && entry.path().filename() == lastFile) last = entry.path();
    else if (!copyFile(entry.path(), destPath)) copiedAll = false;
  }
  // The named file goes last, and only if all the others were copied, so a fresh copy of it in the
  // destination shows that the rest arrived.
  if (last && copiedAll) copiedAll = copyFile(*last, destPath);
  return copiedAll;
}

void FileUtils::DeleteFilesInDir(const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return;
  for (const auto& entry : fs::directory_iterator(path, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    // remove also returns false when the file is already gone; only a real error is logged.
    if (!fs::remove(entry.path(), ec) && ec)
      engine::log::error("cannot delete ", entry.path().string(), ": ", ec.message());
  }
}

BinaryFileWriter FileUtils::CreateFileWithBinary(const std::string& path) { return BinaryFileWriter(path); }

// An absent file and an unreadable one both give nullopt, but only the second is logged. A
// directory at the path counts as unreadable.
std::optional<BinaryFileReader> FileUtils::getFileStream(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  auto bytes = fs::is_regular_file(path, ec) ? engine::resources::readBinaryFile(path) : std::nullopt;
  if (!bytes) {
    engine::log::error("cannot read ", path, "; treated as absent");
    return std::nullopt;
  }
  return BinaryFileReader(std::move(*bytes));
}
