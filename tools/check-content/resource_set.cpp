/*
 * Resolves content paths to files and proves each one usable by its kind: pictures and sounds by
 * their first bytes, skeletons, layouts and maps by loading them, films by opening a decoder.
 * Checks feed one another, because a skeleton leads on to the pictures of its skins and to
 * whatever its events name, which named() sorts by prefix and sends back to the matching check.
 * Errors come from the checks themselves or, while something loads, from the engine's log through
 * LogCapture.
 */
#include "tools/check-content/resource_set.hpp"

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/skeleton/skeleton_json.hpp"
#include "engine/tiled/map_builder.hpp"
#include "engine/tiled/tiled_reader.hpp"
#include "engine/video/video_decoder.hpp"
#include "tools/check-content/log_capture.hpp"

namespace check_content {
namespace {

// Paths are written without an ending, so each kind lists the endings under which its file may be
// found.
constexpr std::array<std::string_view, 2> kPictures{".png", ".jpg"};
constexpr std::array<std::string_view, 2> kSounds{".ogg", ".wav"};
constexpr std::array<std::string_view, 1> kSkeletons{".skel.json"};
constexpr std::array<std::string_view, 1> kLayouts{".prefab.json"};
constexpr std::array<std::string_view, 1> kMaps{".tmj"};
constexpr std::array<std::string_view, 3> kFilms{".webm", ".mp4", ".mkv"};

// The first bytes of a file, to tell its format.
std::string head(const std::filesystem::path& file, size_t n) {
  // A file shorter than n, or one that does not open, yields fewer bytes or none, so the format
  // tests fail instead of reading padding.
  std::ifstream in(file, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// substr() cuts at the end of the text, so a text shorter than the prefix compares unequal instead
// of reading past it.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

void ResourceSet::missing(const std::string& usedBy, std::string_view kind, const std::string& path) {
  m_report.error(usedBy + ": " + std::string(kind) + " \"" + path + "\" does not exist");
}

void ResourceSet::picture(const std::string& path, const std::string& usedBy) {
  if (path.empty() || !first("picture", path)) return;
  auto file = engine::resources::find(path, kPictures);
  if (!file) return missing(usedBy, "picture", path);
  // Eight bytes hold the whole PNG signature; JPEG needs just the first three. The ending is not
  // compared with the format, so a JPEG named .png passes.
  const std::string bytes = head(*file, 8);
  if (!startsWith(bytes, "\x89PNG\r\n\x1a\n") && !startsWith(bytes, "\xff\xd8\xff"))
    m_report.error(file->string() + ": is neither a PNG nor a JPEG picture");
}

void ResourceSet::sound(const std::string& nameOrPath, const std::string& usedBy) {
  // The folder is added before first() is asked, so "au_hit" and "audio/au_hit" reach it as the
  // same path. Emptiness must be tested on the original name, since path is by then at least
  // "audio/".
  const std::string path = startsWith(nameOrPath, "audio/") ? nameOrPath : "audio/" + nameOrPath;
  if (nameOrPath.empty() || !first("sound", path)) return;
  auto file = engine::resources::find(path, kSounds);
  if (!file) return missing(usedBy, "sound", path);
  const std::string bytes = head(*file, 4);
  if (bytes != "OggS" && bytes != "RIFF") m_report.error(file->string() + ": is neither an Ogg nor a WAV sound");
}

void ResourceSet::skeleton(const std::string& path, const std::string& usedBy) {
  if (path.empty() || !first("skeleton", path)) return;
  auto file = engine::resources::find(path, kSkeletons);
  if (!file) return missing(usedBy, "skeleton", path);
  // Must exist before the load, so that the loader's own complaints become errors; that is why a
  // failed load can simply return.
  LogCapture log(m_report);
  if (!engine::loadSkeletonData(path)) return;
  // Every picture of every skin, and the sounds and prefabs its events name.
  auto text = engine::resources::readFile(*file);
  // Parsing without exceptions gives a discarded value for bad JSON, and an unreadable file counts
  // as "{}"; neither can throw here.
  const nlohmann::json doc = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
  if (!doc.is_object()) return;
  // Gives null unless the key holds an object, so a section that is absent or of another shape is
  // skipped.
  auto member = [](const nlohmann::json& j, const char* key) -> const nlohmann::json* {
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? &*it : nullptr;
  };
  auto text_of = [](const nlohmann::json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
  };
  // Without an "images" entry, pictures are sought beside the skeleton: for "Spine/a/b" the folder
  // is "Spine/a", and an attachment "arm" without a "path" of its own becomes "Spine/a/arm".
  const std::string images = text_of(doc, "images", std::filesystem::path(path).parent_path().string());
  if (const nlohmann::json* skins = member(doc, "skins")) {
    for (const auto& [skin, slots] : skins->items()) {
      for (const auto& [slot, attachments] : slots.items()) {
        for (const auto& [name, region] : attachments.items())
          picture(images + "/" + text_of(region, "path", name), path + ": skin " + skin + ": slot " + slot);
      }
    }
  }
  if (const nlohmann::json* events = member(doc, "events")) {
    for (const auto& [name, event] : events->items()) named(text_of(event, "string", ""), path + ": event " + name);
  }
  // A keyed event can carry its own string apart from the one in its definition, so both places
  // are read.
  if (const nlohmann::json* animations = member(doc, "animations")) {
    for (const auto& [name, animation] : animations->items()) {
      auto keyed = animation.find("events");
      if (keyed == animation.end() || !keyed->is_array()) continue;
      for (const auto& event : *keyed) named(text_of(event, "string", ""), path + ": animation " + name);
    }
  }
}

// A layout is looked for first, so it wins over a map of the same path.
void ResourceSet::prefab(const std::string& path, const std::string& usedBy) {
  if (path.empty() || !first("prefab", path)) return;
  if (engine::resources::find(path, kLayouts)) return checkLayout(path, usedBy);
  if (engine::resources::find(path, kMaps)) return checkMap(path, usedBy);
  missing(usedBy, "layout or map", path);
}

// The capture is declared first and so destroyed last, which keeps it listening while the tree is
// built, its references are resolved and it is torn down.
void ResourceSet::checkLayout(const std::string& path, const std::string&) {
  LogCapture log(m_report);
  auto layout = engine::prefabs::load(path);
  if (!layout) return;
  engine::FieldContext ctx(path);
  std::unique_ptr<engine::GameObject> root = engine::prefabs::build(engine::Scene::current(), layout->root, ctx);
  ctx.resolveReferences(root.get());
}

void ResourceSet::checkMap(const std::string& path, const std::string&) {
  LogCapture log(m_report);
  // Dereferenced below without a test, because prefab() comes here only after the same lookup has
  // succeeded.
  auto file = engine::resources::find(path, kMaps);
  engine::FieldContext ctx(path + ".tmj");
  auto map = engine::tiled::readMapFile(*file, ctx);
  if (!map) return;
  engine::tiled::BuiltMap built = engine::tiled::buildMap(engine::Scene::current(), *map, *file, ctx);
  ctx.resolveReferences(built.root.get());
}

void ResourceSet::film(const std::string& path, const std::string& usedBy) {
  if (path.empty() || !first("film", path)) return;
  auto file = engine::resources::find(path, kFilms);
  if (!file) return missing(usedBy, "film", path);
  engine::VideoDecoder decoder;
  if (!decoder.open(*file)) m_report.error(path + ": the film cannot be played: " + decoder.error());
}

// Splits the text at commas and checks each piece by its prefix. "ui/a,bgm_b" gives the picture
// "ui/a" and the sound "bgm_b"; a piece with no known prefix is passed over without an error.
void ResourceSet::named(std::string_view text, const std::string& usedBy) {
  size_t from = 0;
  while (from <= text.size()) {
    const size_t comma = text.find(',', from);
    const std::string piece(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    // Advanced before the continue below, which would otherwise repeat the same piece forever.
    // After the last piece it becomes size + 1, which ends the loop even for an empty text.
    from = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    // A prefix that code completes, a sentence or a pattern names nothing by itself.
    if (piece.empty() || piece.back() == '/' || piece.back() == '_' ||
        piece.find_first_of(" %{}*<>\"\\") != std::string::npos)
      continue;
    if (startsWith(piece, "ui/") || startsWith(piece, "weapons/"))
      picture(piece, usedBy);
    else if (startsWith(piece, "audio/") || startsWith(piece, "au_") || startsWith(piece, "bgm_"))
      sound(piece, usedBy);
    else if (startsWith(piece, "Spine/"))
      skeleton(piece, usedBy);
    else if (startsWith(piece, "Prefabs/"))
      prefab(piece, usedBy);
    else if (startsWith(piece, "Video/"))
      film(piece, usedBy);
  }
}

}  // namespace check_content
