/*
 * Keeps one shared table of sorting layers, filled from the settings resource on first lookup or
 * directly by define. A layer's position in the table is its drawing order. Both ways of filling
 * the table end in withDefault, and the lookups rely on that.
 */
#include "engine/world/sorting_layers.hpp"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine::sorting {
namespace {

constexpr std::string_view kSettings = "settings/sorting_layers";

struct Table {
  std::vector<SortingLayer> layers;
  std::set<std::string, std::less<>> reported;
  bool loaded = false;
};

Table& rawTable() {
  static Table t;
  return t;
}

// Without this entry layerIndex would call itself forever on an unknown name, and layer would have
// nothing to return for an empty list.
void withDefault(std::vector<SortingLayer>& layers) {
  if (std::none_of(layers.begin(), layers.end(), [](const SortingLayer& l) { return l.name == "Default"; }))
    layers.insert(layers.begin(), SortingLayer{"Default", false});
}

std::vector<SortingLayer> readSettings() {
  std::vector<SortingLayer> out;
  auto text = resources::loadText(kSettings);
  if (!text) return out;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("layers") || !json["layers"].is_array()) {
    log::error(kSettings, ": expected {\"layers\": [{\"name\": ...}, ...]}");
    return out;
  }
  for (const auto& entry : json["layers"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      log::error(kSettings, ": layer entry ", entry.dump(), " has no name");
      continue;
    }
    out.push_back({entry["name"].get<std::string>(), entry.value("sortByY", false)});
  }
  return out;
}

Table& table() {
  Table& t = rawTable();
  if (!t.loaded) {
    // Set whatever the reading gives, so a missing or malformed file is not read again on each
    // lookup.
    t.loaded = true;
    t.layers = readSettings();
    withDefault(t.layers);
  }
  return t;
}

}  // namespace

int layerIndex(std::string_view name) {
  Table& t = table();
  for (size_t i = 0; i < t.layers.size(); ++i)
    if (t.layers[i].name == name) return static_cast<int>(i);
  if (t.reported.insert(std::string(name)).second)
    log::warning("sorting layer \"", name, "\" is not defined; drawn in Default");
  return layerIndex("Default");
}

// Out-of-range indices are clamped: in a list of 4, -1 gives layer 0 and 9 gives layer 3. The
// reference is good only until define or reset replaces the table.
const SortingLayer& layer(int index) {
  Table& t = table();
  return t.layers[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(t.layers.size()) - 1))];
}

int layerCount() { return static_cast<int>(table().layers.size()); }

void define(std::vector<SortingLayer> layers) {
  Table& t = rawTable();
  t = Table{};
  t.loaded = true;
  t.layers = std::move(layers);
  withDefault(t.layers);
}

void reset() { rawTable() = Table{}; }

}  // namespace engine::sorting
