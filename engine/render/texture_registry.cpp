/*
 * Gives images small ids and reads their files only when needed. find just records a path; the
 * first call of info or surface goes through entry, which has load read the file, convert it and
 * apply its sidecar. createGenerated stores a surface at once, so such an entry skips loading.
 * releaseFilePixels returns file images to the unloaded state, and the next access reads them
 * again.
 */
#include "engine/render/texture_registry.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <deque>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine::textures {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct Entry {
  TextureInfo info;
  std::unique_ptr<SDL_Surface, SurfaceFree> pixels;
  bool generated = false;
  bool loaded = false;
  bool reportedMissing = false;
};

struct Registry {
  // A deque keeps references to its elements valid when more are added at the end, so what info()
  // returned survives later find calls; a vector would move the entries.
  std::deque<Entry> entries = std::deque<Entry>(1);  // slot 0 is kNoTexture
  std::unordered_map<std::string, TextureId> byPath;
};

Registry& registry() {
  static Registry r;
  return r;
}

void readSpriteSidecar(Entry& e) {
  auto text = resources::loadText(e.info.path + ".sprite");
  if (!text) return;
  // Parsing without exceptions: bad JSON comes back as a discarded value. Below, a setting of the
  // wrong shape is skipped on its own and the others still apply.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    log::error("sprite settings of ", e.info.path, " are not a JSON object; using defaults");
    return;
  }
  auto number = [](const nlohmann::json& v, float fallback) { return v.is_number() ? v.get<float>() : fallback; };
  if (auto b = json.find("border"); b != json.end() && b->is_array() && b->size() == 4) {
    e.info.border = {number((*b)[0], 0), number((*b)[1], 0), number((*b)[2], 0), number((*b)[3], 0)};
  }
  if (auto p = json.find("pivot"); p != json.end() && p->is_array() && p->size() == 2) {
    e.info.pivot = {number((*p)[0], 0.5f), number((*p)[1], 0.5f)};
  }
  if (auto u = json.find("pixelsPerUnit"); u != json.end()) e.info.pixelsPerUnit = number(*u, 100);
}

void load(Entry& e) {
  // Set before the outcome is known, so a missing file is not looked for again on each access.
  e.loaded = true;
  static constexpr std::array<std::string_view, 2> kImageExtensions{".png", ".jpg"};
  SDL_Surface* raw = nullptr;
  if (auto file = resources::find(e.info.path, kImageExtensions)) raw = IMG_Load(file->string().c_str());
  if (raw) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    // A failed conversion leaves null here and is then handled like a missing file.
    raw = converted;
  }
  if (!raw) {
    e.info.missing = true;
    e.info.width = e.info.height = 100;
    if (!e.reportedMissing) log::error("image not found: \"", e.info.path, "\"");
    e.reportedMissing = true;
    return;
  }
  e.info.missing = false;
  e.info.width = raw->w;
  e.info.height = raw->h;
  e.pixels.reset(raw);
  readSpriteSidecar(e);
}

Entry& entry(TextureId id) {
  auto& r = registry();
  // An id out of range falls back to slot 0, which has no pixels and is never loaded.
  if (id >= r.entries.size()) id = kNoTexture;
  Entry& e = r.entries[id];
  if (id != kNoTexture && !e.loaded && !e.generated) load(e);
  return e;
}

}  // namespace

TextureId find(std::string_view path) {
  if (path.empty()) return kNoTexture;
  auto& r = registry();
  std::string key(path);
  if (auto it = r.byPath.find(key); it != r.byPath.end()) return it->second;
  auto id = static_cast<TextureId>(r.entries.size());
  Entry& e = r.entries.emplace_back();
  e.info.path = key;
  r.byPath.emplace(std::move(key), id);
  return id;
}

const TextureInfo& info(TextureId id) { return entry(id).info; }

SDL_Surface* surface(TextureId id) { return entry(id).pixels.get(); }

// Takes ownership of the surface; null is accepted and gives a size of zero.
TextureId createGenerated(std::string name, SDL_Surface* pixels) {
  auto& r = registry();
  auto id = static_cast<TextureId>(r.entries.size());
  Entry& e = r.entries.emplace_back();
  e.generated = e.loaded = true;
  e.info.path = std::move(name);
  e.info.width = pixels ? pixels->w : 0;
  e.info.height = pixels ? pixels->h : 0;
  e.pixels.reset(pixels);
  return id;
}

void markChanged(TextureId id) {
  auto& r = registry();
  // Reaches the entry directly, not through entry(), so that marking does not load a file.
  if (id != kNoTexture && id < r.entries.size()) ++r.entries[id].info.version;
}

TextureId endId() { return static_cast<TextureId>(registry().entries.size()); }

// Pointers that surface() gave for file images must not be used after this. Missing images are
// reset too, so their files are looked for again, but reportedMissing stays set and keeps the log
// quiet.
void releaseFilePixels() {
  for (auto& e : registry().entries) {
    if (e.generated || !e.loaded) continue;
    e.pixels.reset();
    e.loaded = false;
    ++e.info.version;
  }
}

}  // namespace engine::textures
