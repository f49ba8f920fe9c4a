/*
 * Keeps the preferences as one JSON object, read from disk on the first access and held in a
 * function-local static. Getters look up an entry by key and kind and fall back when it is absent
 * or out of range. Setters and deletes edit the object in memory and raise a changed flag, which
 * save() uses to decide whether to write. The store has no locking, so callers on several threads
 * must serialize their calls.
 */
#include "engine/core/preferences.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"

namespace engine::preferences {
namespace {

// Stored as {"key": {"int": 3}} so that the kind survives the round trip.
struct Store {
  // Empty until the first access; that differs from an empty object, which means loaded with no
  // keys.
  std::optional<nlohmann::json> values;
  bool changed = false;  // since the last load or save; an unchanged store is not written again
};

Store& store() {
  static Store s;
  return s;
}

std::filesystem::path file() { return paths::dataDir() / "prefs.json"; }

// The empty object goes in before the file is read, so a missing or damaged file leaves a usable
// store. Parsing runs with exceptions off: bad text gives a discarded value, which fails
// is_object().
nlohmann::json& values() {
  auto& s = store();
  if (!s.values) {
    s.values = nlohmann::json::object();
    if (auto text = resources::readFile(file())) {
      auto parsed = nlohmann::json::parse(*text, nullptr, false);
      if (parsed.is_object()) {
        s.values = std::move(parsed);
      } else {
        log::error("preferences file ", file().string(), " is damaged; starting with empty preferences");
      }
    }
  }
  return *s.values;
}

// The pointer leads into the store, so it holds until the next change or reload().
const nlohmann::json* typed(std::string_view key, const char* kind) {
  auto& v = values();
  auto it = v.find(key);
  if (it == v.end() || !it->is_object()) return nullptr;
  auto k = it->find(kind);
  return k == it->end() ? nullptr : &*k;
}

// Replaces the whole entry, so setting a float over {"int": 3} drops the int. An equal value
// leaves the changed flag alone.
void put(std::string_view key, const char* kind, nlohmann::json value) {
  nlohmann::json entry{{kind, std::move(value)}};
  auto& v = values();
  auto it = v.find(key);
  if (it != v.end() && *it == entry) return;
  v[std::string(key)] = std::move(entry);
  store().changed = true;
}

}  // namespace

// A damaged file may hold a number no int or float can take: it reads as the default rather
// than as some other number (a sign-in day wrapped negative, an infinite volume).
int getInt(std::string_view key, int fallback) {
  auto v = typed(key, "int");
  // Unsigned is tested first because is_number_integer() also accepts it, and a huge value would
  // wrap in int64_t. 3000000000 is above 2147483647 and gives the fallback.
  if (v && v->is_number_unsigned()) {
    const auto n = v->get<uint64_t>();
    return n <= uint64_t(std::numeric_limits<int>::max()) ? static_cast<int>(n) : fallback;
  }
  if (v && v->is_number_integer()) {
    const auto n = v->get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? static_cast<int>(n) : fallback;
  }
  return fallback;
}
float getFloat(std::string_view key, float fallback) {
  auto v = typed(key, "float");
  if (!v || !v->is_number()) return fallback;
  const auto n = v->get<double>();
  // 1e39 is finite as a double but above the float maximum, so it gives the fallback.
  return std::isfinite(n) && std::fabs(n) <= std::numeric_limits<float>::max() ? static_cast<float>(n) : fallback;
}
std::string getString(std::string_view key, std::string_view fallback) {
  auto v = typed(key, "string");
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}
void setInt(std::string_view key, int value) { put(key, "int", value); }
void setFloat(std::string_view key, float value) { put(key, "float", value); }
void setString(std::string_view key, std::string_view value) { put(key, "string", std::string(value)); }
bool hasKey(std::string_view key) { return values().contains(key); }
void deleteKey(std::string_view key) {
  auto& v = values();
  if (auto it = v.find(key); it != v.end()) {
    v.erase(it);
    store().changed = true;
  }
}
void deleteAll() {
  values() = nlohmann::json::object();
  store().changed = true;
}
bool save() {
  auto& s = store();
  // A store not yet loaded passes this test, so it is loaded and written even without changes.
  if (!s.changed && s.values) return true;
  if (!files::writeAtomic(file(), values().dump(2))) return false;
  s.changed = false;
  return true;
}
// Changes that were not saved are lost.
void reload() { store() = Store{}; }

}  // namespace engine::preferences
