/*
 * Parses JSON text and walks it from the map down through tilesets, layers, objects and
 * properties, filling one struct per element. A map that cannot be used gives nullopt, while a
 * faulty part is reported through ctx and then dropped or left at its defaults so that the rest
 * still loads. The `file` path travels beside the JSON because image names are resolved against
 * the file that holds them, which for an external tileset is not the map. ContextScope objects
 * opened on the way put errors under the tileset, layer or object being read.
 */
#include "engine/tiled/tiled_reader.hpp"

#include "engine/core/resources.hpp"
#include "engine/tiled/context_scope.hpp"
#include "engine/tiled/resource_path.hpp"

namespace engine::tiled {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Tolerant readers: a key of the wrong type counts as absent.
float number(const Json& j, const char* key, float fallback = 0) {
  // find gives end() when j is not an object at all, so a stray number or string in a list of
  // tiles or layers reads as an element with its values at their fallbacks.
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
int integer(const Json& j, const char* key, int fallback = 0) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
std::string text(const Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
bool flag(const Json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
// Tiled 1.9 renamed the "type" of objects and tiles to "class"; either is read. (Layers and maps
// only have "class"; their "type" is the kind of layer.)
std::string className(const Json& j) {
  std::string c = text(j, "class");
  return c.empty() ? text(j, "type") : c;
}

// An image named by a Tiled file, as a resource path.
std::string resourcePathOf(const fs::path& base, const std::string& relative, FieldContext& ctx) {
  // Having no image is normal, as for a tileset that is a collection, so it is no error. A path
  // outside the folder is reported and also ends up empty.
  if (relative.empty()) return {};
  auto path = resourcePathFor(base, relative);
  if (!path) ctx.error("image \"" + relative + "\" lies outside the resource folder");
  return path.value_or(std::string());
}

Properties readProperties(const Json& j, FieldContext& ctx) {
  Properties out;
  auto it = j.find("properties");
  if (it == j.end()) return out;
  if (!it->is_array()) {
    ctx.error("\"properties\" is not a list");
    return out;
  }
  for (const Json& p : *it) {
    if (!p.is_object() || text(p, "name").empty()) {
      ctx.error("a property without a name");
      continue;
    }
    // The value is kept as raw JSON. The contains check matters because operator[] on a const
    // object requires the key to exist.
    out.push_back({text(p, "name"), p.contains("type") ? text(p, "type") : "string", text(p, "propertytype"),
                   p.contains("value") ? p["value"] : Json()});
  }
  return out;
}

// Collects 6 bits per character and emits a byte once 8 or more are waiting. For "AQI=" the values
// 0, 16 and 8 give 16 >> 4 = 1 with 4 bits left, then 1032 >> 2 = 258, cut to the byte 2. Bits
// pushed out at the top of the word have been emitted already.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view in) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<uint8_t> out;
  uint32_t bits = 0;
  int count = 0;
  for (char ch : in) {
    if (ch == '=' || ch == '\n' || ch == '\r' || ch == ' ') continue;
    const size_t v = kAlphabet.find(ch);
    if (v == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return out;
}

// A tile layer larger than this is no map of ours (the largest are about a hundred tiles a
// side): its cells would take more memory than the whole game.
constexpr size_t kMaxLayerCells = size_t(1) << 22;

// Fills layer.data with the layer's width x height cells; what cannot be read stays empty (0).
// False for a layer whose size is no size.
bool readTileData(const Json& j, Layer& layer, FieldContext& ctx) {
  // Negative sizes have to be ruled out before the casts, which would turn -1 into a huge size_t.
  // The limit is 4,194,304 cells: 2048 x 2048 passes, 2048 x 2049 is refused before anything is
  // allocated.
  if (layer.width < 0 || layer.height < 0 ||
      static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height) > kMaxLayerCells) {
    ctx.error("a tile layer of " + std::to_string(layer.width) + " x " + std::to_string(layer.height) + " cells");
    return false;
  }
  const size_t cells = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
  auto data = j.find("data");
  if (j.contains("chunks")) {
    ctx.error("tile chunks (infinite maps) are not supported");
  } else if (data == j.end()) {
    ctx.error("tile layer without \"data\"");
  } else if (data->is_array()) {
    // An entry that is no unsigned integer becomes 0 instead of being skipped, so the cells after
    // it keep their place in the row.
    for (const Json& v : *data) layer.data.push_back(v.is_number_unsigned() ? v.get<uint32_t>() : 0);
  } else if (!data->is_string() || text(j, "encoding") != "base64") {
    ctx.error("tile data in an unknown encoding");
  } else if (!text(j, "compression").empty()) {
    ctx.error("compressed tile data is not supported (save the map with uncompressed or CSV layers)");
  } else if (auto bytes = decodeBase64(data->get<std::string>())) {
    // Each id is four bytes, lowest first: 05 00 00 80 becomes 0x80000005, tile id 5 with kFlipX
    // set. One to three bytes left over at the end are ignored.
    for (size_t i = 0; i + 3 < bytes->size(); i += 4)
      layer.data.push_back(uint32_t((*bytes)[i]) | uint32_t((*bytes)[i + 1]) << 8 | uint32_t((*bytes)[i + 2]) << 16 |
                           uint32_t((*bytes)[i + 3]) << 24);
  } else {
    ctx.error("tile data is not valid base64");
  }
  // Where a branch above failed, data is empty and the error has been reported, so no second one
  // is added.
  if (!layer.data.empty() && layer.data.size() != cells)
    ctx.error("tile data has " + std::to_string(layer.data.size()) + " cells, the layer " + std::to_string(cells));
  // Pads with 0 or cuts the excess, so a true return means exactly width x height cells and row *
  // width + column stays in range.
  layer.data.resize(cells, 0);
  return true;
}

std::vector<Vec2> readPoints(const Json& list) {
  std::vector<Vec2> out;
  for (const Json& p : list)
    if (p.is_object()) out.push_back({number(p, "x"), number(p, "y")});
  return out;
}

Object readObject(const Json& j, FieldContext& ctx) {
  Object o;
  o.id = integer(j, "id");
  o.name = text(j, "name");
  o.className = className(j);
  o.position = {number(j, "x"), number(j, "y")};
  o.size = {number(j, "width"), number(j, "height")};
  o.rotation = number(j, "rotation");
  o.visible = flag(j, "visible", true);
  // The first marker found decides the shape, and a gid comes before the others. With no marker
  // the object stays the default Rectangle.
  if (auto gid = j.find("gid"); gid != j.end() && gid->is_number_unsigned()) {
    o.shape = Object::Shape::Tile;
    o.gid = gid->get<uint32_t>();
  } else if (flag(j, "ellipse", false)) {
    o.shape = Object::Shape::Ellipse;
  } else if (flag(j, "point", false)) {
    o.shape = Object::Shape::Point;
  } else if (j.contains("polygon")) {
    o.shape = Object::Shape::Polygon;
    o.points = readPoints(j["polygon"]);
  } else if (j.contains("polyline")) {
    o.shape = Object::Shape::Polyline;
    o.points = readPoints(j["polyline"]);
  } else if (j.contains("text")) {
    o.shape = Object::Shape::Text;
  }
  // Opened only now because describe needs the id, name and class read above; errors in the
  // properties then carry them.
  ContextScope scope(ctx, describe(o));
  o.properties = readProperties(j, ctx);
  return o;
}

void readLayers(const Json& list, const fs::path& file, std::vector<Layer>& out, FieldContext& ctx);

// None for a layer that cannot be built (an unknown kind, a tile layer of no size).
std::optional<Layer> readLayer(const Json& j, const fs::path& file, FieldContext& ctx) {
  Layer layer;
  layer.id = integer(j, "id");
  layer.name = text(j, "name");
  layer.className = text(j, "class");
  ContextScope scope(ctx, "layer '" + layer.name + "'");
  layer.visible = flag(j, "visible", true);
  layer.opacity = number(j, "opacity", 1);
  layer.offset = {number(j, "offsetx"), number(j, "offsety")};
  layer.width = integer(j, "width");
  layer.height = integer(j, "height");
  layer.properties = readProperties(j, ctx);
  const std::string type = text(j, "type");
  if (type == "tilelayer") {
    layer.kind = Layer::Kind::Tiles;
    // Only an impossible size drops the layer here. Unreadable data still gives a layer of empty
    // cells, with its error reported.
    if (!readTileData(j, layer, ctx)) return std::nullopt;
  } else if (type == "objectgroup") {
    layer.kind = Layer::Kind::Objects;
    if (auto objects = j.find("objects"); objects != j.end() && objects->is_array())
      for (const Json& o : *objects) layer.objects.push_back(readObject(o, ctx));
  } else if (type == "imagelayer") {
    layer.kind = Layer::Kind::Image;
    layer.image = resourcePathOf(file, text(j, "image"), ctx);
  } else if (type == "group") {
    layer.kind = Layer::Kind::Group;
    if (auto layers = j.find("layers"); layers != j.end() && layers->is_array())
      readLayers(*layers, file, layer.layers, ctx);
  } else {
    ctx.error("unknown layer type \"" + type + "\"; the layer is left out");
    return std::nullopt;
  }
  return layer;
}

void readLayers(const Json& list, const fs::path& file, std::vector<Layer>& out, FieldContext& ctx) {
  for (const Json& l : list)
    if (std::optional<Layer> layer = readLayer(l, file, ctx)) out.push_back(std::move(*layer));
}

void readTilesetBody(const Json& j, const fs::path& file, Tileset& t, FieldContext& ctx) {
  t.name = text(j, "name");
  t.tileWidth = integer(j, "tilewidth");
  t.tileHeight = integer(j, "tileheight");
  t.columns = integer(j, "columns");
  t.tileCount = integer(j, "tilecount");
  t.margin = integer(j, "margin");
  t.spacing = integer(j, "spacing");
  t.image = resourcePathOf(file, text(j, "image"), ctx);
  t.imageWidth = integer(j, "imagewidth");
  t.imageHeight = integer(j, "imageheight");
  if (auto tiles = j.find("tiles"); tiles != j.end() && tiles->is_array()) {
    for (const Json& tj : *tiles) {
      Tileset::Tile tile;
      tile.id = integer(tj, "id");
      tile.image = resourcePathOf(file, text(tj, "image"), ctx);
      tile.imageWidth = integer(tj, "imagewidth");
      tile.imageHeight = integer(tj, "imageheight");
      tile.className = className(tj);
      tile.properties = readProperties(tj, ctx);
      t.tiles.push_back(std::move(tile));
    }
  }
  if (t.tileWidth <= 0 || t.tileHeight <= 0) ctx.error("tileset without a tile size");
  // This reader sets loaded nowhere else, so true vouches for a positive tile size, and dividing
  // by tileWidth or tileHeight is then defined.
  t.loaded = t.tileWidth > 0 && t.tileHeight > 0;
}

// Returns a tileset even when its file fails, with loaded still false. Its firstGid has to stay in
// the map: with sets starting at 1 and 101 and the second unreadable, Map::tilesetOf(150) finds
// the second, where dropping it would hand the id to the first.
Tileset readTileset(const Json& j, const fs::path& mapFile, FieldContext& ctx) {
  Tileset t;
  t.firstGid = integer(j, "firstgid", 1);
  const std::string source = text(j, "source");
  if (source.empty()) {
    t.file = mapFile.filename().string();
    ContextScope scope(ctx, "tileset '" + text(j, "name") + "'");
    readTilesetBody(j, mapFile, t, ctx);
    return t;
  }
  ContextScope scope(ctx, "tileset \"" + source + "\"");
  const fs::path file = mapFile.parent_path() / source;
  t.file = source;
  if (file.extension() == ".tsx") {
    ctx.error("XML tilesets are not supported; export the tileset as JSON (.tsj)");
    return t;
  }
  auto content = resources::readFile(file);
  if (!content) {
    ctx.error("tileset file not found");
    return t;
  }
  readTilesetText(*content, file, t, ctx);
  return t;
}

std::optional<Map> readMap(const Json& j, const fs::path& file, FieldContext& ctx) {
  if (!j.is_object()) {
    ctx.error("not a Tiled map");
    return std::nullopt;
  }
  if (const std::string o = text(j, "orientation"); !o.empty() && o != "orthogonal") {
    ctx.error("only orthogonal maps are supported, not " + o);
    return std::nullopt;
  }
  if (flag(j, "infinite", false)) {
    ctx.error("infinite maps are not supported; give the map a fixed size");
    return std::nullopt;
  }
  Map map;
  map.file = ctx.source();
  map.width = integer(j, "width");
  map.height = integer(j, "height");
  map.tileWidth = integer(j, "tilewidth");
  map.tileHeight = integer(j, "tileheight");
  // The last check that rejects the map; below it a faulty tileset or layer is reported and the
  // others are still read.
  if (map.width <= 0 || map.height <= 0 || map.tileWidth <= 0 || map.tileHeight <= 0) {
    ctx.error("the map has no size");
    return std::nullopt;
  }
  map.className = text(j, "class");
  map.properties = readProperties(j, ctx);
  if (auto sets = j.find("tilesets"); sets != j.end() && sets->is_array())
    for (const Json& t : *sets) map.tilesets.push_back(readTileset(t, file, ctx));
  if (auto layers = j.find("layers"); layers != j.end() && layers->is_array())
    readLayers(*layers, file, map.layers, ctx);
  return map;
}

}  // namespace

// Leaves the tileset untouched when it returns false. True does not mean usable: a body without a
// tile size still gives true, with loaded false.
bool readTilesetText(std::string_view content, const fs::path& file, Tileset& tileset, FieldContext& ctx) {
  Json j = Json::parse(content, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    ctx.error("tileset is not valid JSON");
    return false;
  }
  readTilesetBody(j, file, tileset, ctx);
  return true;
}

std::optional<Map> readMapText(std::string_view content, const fs::path& file, FieldContext& ctx) {
  Json j = Json::parse(content, nullptr, false);
  if (j.is_discarded()) {
    ctx.error("not valid JSON");
    return std::nullopt;
  }
  // A JSON exception thrown inside readMap, even from a nested layer or an external tileset, ends
  // up here as one error and no map, so callers need no handler for it.
  try {
    return readMap(j, file, ctx);
  } catch (const nlohmann::json::exception& e) {
    ctx.error(std::string("malformed map: ") + e.what());
    return std::nullopt;
  }
}

std::optional<Map> readMapFile(const fs::path& file, FieldContext& ctx) {
  auto content = resources::readFile(file);
  if (!content) {
    ctx.error("cannot read the map file");
    return std::nullopt;
  }
  return readMapText(*content, file, ctx);
}

}  // namespace engine::tiled
