// Every map the pack ships must be reachable from the world map: a node of its own on the world
// map's picture, passing the map's resource path, and a map description record for the panels.
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/paths.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

constexpr const char* kWorldMap = "Prefabs/view/BigMapView";
constexpr const char* kContentPath[] = {"Canvas", "map", "content"};

const nlohmann::json* childNamed(const nlohmann::json& node, const std::string& name) {
  const auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return nullptr;
  for (const nlohmann::json& child : *children)
    if (child.is_object() && child.value("name", "") == name) return &child;
  return nullptr;
}

// The path a world map node hands its press, "" when the node is no map node.
std::string destinationOf(const nlohmann::json& node) {
  const auto components = node.find("components");
  if (components == node.end() || !components->is_array()) return {};
  for (const nlohmann::json& c : *components)
    if (c.is_object() && c.value("type", "") == "WorldMapNode") return c.value("m_mapPath", "");
  return {};
}

}  // namespace

void checkMapNodes(const ContentPack& pack, Report& report) {
  const std::filesystem::path resources = engine::paths::resourcesDir();
  std::set<std::string> maps;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(resources / "Prefabs" / "map", ec))
    if (entry.path().extension() == ".tmj") maps.insert(entry.path().stem().string());

  std::set<std::string> described;
  for (const auto& [key, des] : pack.maps) described.insert(des.name);

  std::ifstream in(resources / (std::string(kWorldMap) + ".prefab.json"));
  const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
  const nlohmann::json* content = layout.is_discarded() ? nullptr : &layout;
  for (const char* name : kContentPath) content = content ? childNamed(*content, name) : nullptr;
  if (!content) report.error(std::string(kWorldMap) + ": no Canvas/map/content with the world map's nodes");

  for (const std::string& map : maps) {
    const std::string path = "Prefabs/map/" + map;
    const nlohmann::json* node = content ? childNamed(*content, map) : nullptr;
    if (content && (!node || destinationOf(*node) != path))
      report.error(std::string(kWorldMap) + ": the map " + map + " has no node of its own passing \"" + path + "\"");
    if (!described.contains(map + "(Clone)"))
      report.error("xmlData/mapdes: the map " + map + " has no map description record (\"" + map + "(Clone)\")");
  }
}

}  // namespace check_content
