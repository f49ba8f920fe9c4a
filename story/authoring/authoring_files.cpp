#include "story/authoring/authoring_files.hpp"

#include "engine/core/paths.hpp"
#include "story/cinema/cinema_table_file.hpp"

namespace authoring_files {
namespace {

std::filesystem::path g_taskSource;

}  // namespace

std::filesystem::path cinemaTable(int language) {
  return CinemaTableFile::fileForLanguage(engine::paths::resourcesDir(), language);
}

std::filesystem::path taskTable() { return engine::paths::streamingAssetsDir() / "data" / "td.dt"; }

std::filesystem::path taskTexts() { return engine::paths::resourcesDir() / "xmlData" / "msgTask.xml"; }

std::filesystem::path taskSource() {
  if (!g_taskSource.empty()) return g_taskSource;
  // The pack's folder may be named with a trailing slash; its parent is the source tree.
  std::filesystem::path pack = engine::paths::assetsRoot();
  if (!pack.has_filename()) pack = pack.parent_path();
  return pack.parent_path() / "assets-src" / "tasks.json";
}

void setTaskSource(const std::filesystem::path& file) { g_taskSource = file; }

}  // namespace authoring_files
