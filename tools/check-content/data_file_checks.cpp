// Every data file of the pack that is not a table: layouts, maps and their tilesets, skeletons
// and settings. Each layout and map is built, each skeleton loaded, and every content path a
// value names is checked.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

namespace fs = std::filesystem;

bool endsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The resource path of a file below the resource folder, without the extension the game leaves off.
std::string resourcePath(const fs::path& file, std::string_view extension) {
  std::string relative = fs::relative(file, engine::paths::resourcesDir()).generic_string();
  return relative.substr(0, relative.size() - extension.size());
}

void walk(const nlohmann::json& value, const fs::path& file, const std::string& where, ResourceSet& resources,
          Report& report) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // A tileset's picture or a map's tileset lies beside the file that names it.
    if (endsWith(where, "/image") || endsWith(where, "/source")) {
      if (!fs::exists(file.parent_path() / text)) report.error(where + ": the file \"" + text + "\" does not exist");
      return;
    }
    resources.named(text, where);
  } else if (value.is_object()) {
    for (const auto& [key, item] : value.items()) walk(item, file, where + "/" + key, resources, report);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      walk(value[i], file, where + "[" + std::to_string(i) + "]", resources, report);
  }
}

}  // namespace

void checkDataFiles(ResourceSet& resources, Report& report) {
  const fs::path root = engine::paths::resourcesDir();
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file()) continue;
    const bool data = endsWith(name, ".json") || endsWith(name, ".tmj") || endsWith(name, ".tsj");
    if (!data) continue;
    const std::string shown = fs::relative(entry.path(), root).generic_string();
    auto text = engine::resources::readFile(entry.path());
    const nlohmann::json doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (doc.is_discarded()) {
      report.error(shown + ": is not valid JSON");
      continue;
    }
    if (endsWith(name, ".prefab.json")) resources.prefab(resourcePath(entry.path(), ".prefab.json"), shown);
    if (endsWith(name, ".tmj")) resources.prefab(resourcePath(entry.path(), ".tmj"), shown);
    if (endsWith(name, ".skel.json")) resources.skeleton(resourcePath(entry.path(), ".skel.json"), shown);
    walk(doc, entry.path(), shown, resources, report);
  }
}

}  // namespace check_content
