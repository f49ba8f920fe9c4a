/*
 * Keeps one process-wide table of layer names and collision bits. Lookups and changes reach it
 * through table(), which reads the settings on first use and lays them over the built-in names;
 * reset goes to rawTable() and just clears it, without loading. Bad entries in the settings are
 * logged and skipped, so the rest still applies.
 */
#include "engine/physics/physics_layers.hpp"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine::layers {
namespace {

constexpr std::string_view kSettings = "settings/layers";

struct Table {
  std::array<std::string, kCount> names;
  std::array<uint32_t, kCount> matrix;
  bool loaded = false;

  Table() { clear(); }
  void clear() {
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[kIgnoreRaycast] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    matrix.fill(kAllLayers);
    loaded = false;
  }
};

Table& rawTable() {
  static Table t;
  return t;
}

bool valid(int layer) { return layer >= 0 && layer < kCount; }

// The lowest number wins when two layers share a name.
int index(const Table& t, std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (!t.names[i].empty() && t.names[i] == name) return i;
  return -1;
}

void setPair(Table& t, int a, int b, bool on) {
  if (!valid(a) || !valid(b)) return;
  // Both rows change, so collide(a, b) and collide(b, a) agree.
  if (on) {
    t.matrix[a] |= bit(b);
    t.matrix[b] |= bit(a);
  } else {
    t.matrix[a] &= ~bit(b);
    t.matrix[b] &= ~bit(a);
  }
}

void readLayerNames(Table& t, const nlohmann::json& layers) {
  if (!layers.is_object()) return log::error(kSettings, ": \"layers\" must map layer numbers to names");
  for (auto it = layers.begin(); it != layers.end(); ++it) {
    int layer = -1;
    const std::string& key = it.key();
    auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
    // The whole key must be a number: "8x" parses as 8 but stops before the end and is refused.
    if (ec != std::errc{} || ptr != key.data() + key.size() || !valid(layer) || !it.value().is_string()) {
      log::error(kSettings, ": layer \"", key, "\" is not a number 0 to 31 with a name");
      continue;
    }
    t.names[layer] = it.value().get<std::string>();
  }
}

void readIgnoredPairs(Table& t, const nlohmann::json& pairs) {
  if (!pairs.is_array()) return log::error(kSettings, ": \"ignoreCollisions\" must be a list of name pairs");
  for (const auto& p : pairs) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
      log::error(kSettings, ": ignoreCollisions entry ", p.dump(), " is not a pair of layer names");
      continue;
    }
    int a = index(t, p[0].get<std::string>()), b = index(t, p[1].get<std::string>());
    if (a < 0 || b < 0) {
      log::error(kSettings, ": ignoreCollisions entry ", p.dump(), " names an unknown layer");
      continue;
    }
    setPair(t, a, b, false);
  }
}

void load(Table& t) {
  // Set before reading, so a missing or broken file is not tried again on each lookup, until
  // reset.
  t.loaded = true;
  auto text = resources::loadText(kSettings);
  if (!text) return;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return log::error(kSettings, ": not a JSON object");
  // Names come first because the ignored pairs are looked up by name.
  if (json.contains("layers")) readLayerNames(t, json["layers"]);
  if (json.contains("ignoreCollisions")) readIgnoredPairs(t, json["ignoreCollisions"]);
}

Table& table() {
  Table& t = rawTable();
  if (!t.loaded) load(t);
  return t;
}

}  // namespace

int nameToLayer(std::string_view name) { return name.empty() ? -1 : index(table(), name); }

std::string layerToName(int layer) { return valid(layer) ? table().names[layer] : std::string(); }

uint32_t mask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  // An unknown name gives -1, whose bit is 0; a name on layer 8 adds 256.
  for (auto n : names) m |= bit(nameToLayer(n));
  return m;
}

void define(int layer, std::string name) {
  // table() loads the settings first, so a later load does not overwrite the new name.
  if (valid(layer)) table().names[layer] = std::move(name);
}

void setCollision(int a, int b, bool on) { setPair(table(), a, b, on); }

// The range checks come before the table is indexed, so an invalid layer collides with nothing.
bool collide(int a, int b) { return valid(a) && valid(b) && (table().matrix[a] & bit(b)) != 0; }

uint32_t collisionMask(int layer) { return valid(layer) ? table().matrix[layer] : 0; }

void reset() { rawTable().clear(); }

}  // namespace engine::layers
