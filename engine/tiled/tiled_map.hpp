#pragma once
// A map in Tiled's JSON format as read from disk, before anything is built from it. Positions
// and sizes are Tiled's: pixels from the map's top-left corner, y down.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace engine::tiled {

struct Property {
  std::string name;
  std::string type;          // "string", "int", "float", "bool", "color", "file", "object", "class"
  std::string propertyType;  // the class name of a "class" property
  nlohmann::json value;
};
using Properties = std::vector<Property>;

const Property* findProperty(const Properties& properties, std::string_view name);

// Tile ids in layers and tile objects carry flip flags in their top bits.
inline constexpr uint32_t kFlipX = 0x80000000u;
inline constexpr uint32_t kFlipY = 0x40000000u;
inline constexpr uint32_t kFlipDiagonal = 0x20000000u;
inline constexpr uint32_t kGidMask = 0x0FFFFFFFu;

struct Tileset {
  std::string file;        // where it was read from, for messages
  int firstGid = 1;
  std::string name;
  int tileWidth = 0, tileHeight = 0;
  int columns = 0, tileCount = 0, margin = 0, spacing = 0;
  std::string image;       // resource path of the sheet; empty for a collection of images
  int imageWidth = 0, imageHeight = 0;
  struct Tile {
    int id = 0;
    std::string image;     // resource path, in a collection of images
    int imageWidth = 0, imageHeight = 0;
    std::string className;
    Properties properties;
  };
  std::vector<Tile> tiles;
  bool loaded = false;     // false when its file could not be read: its tiles are left out

  const Tile* tile(int localId) const;
};

struct Object {
  enum class Shape { Rectangle, Ellipse, Point, Polygon, Polyline, Tile, Text };
  int id = 0;
  std::string name;
  std::string className;
  Vec2 position;           // Tiled's x, y
  Vec2 size;
  float rotation = 0;      // degrees, clockwise
  bool visible = true;
  Shape shape = Shape::Rectangle;
  std::vector<Vec2> points;  // polygon and polyline, relative to position
  uint32_t gid = 0;          // tile objects, with flip flags
  Properties properties;
};

// "object 'door' (id 5)", for messages.
std::string describe(const Object& object);

struct Layer {
  enum class Kind { Tiles, Objects, Image, Group };
  Kind kind = Kind::Tiles;
  int id = 0;
  std::string name;
  std::string className;
  bool visible = true;
  float opacity = 1;
  Vec2 offset;
  int width = 0, height = 0;
  std::vector<uint32_t> data;  // tile layers: width x height ids, row by row
  std::vector<Object> objects;
  std::string image;           // image layers: resource path
  std::vector<Layer> layers;   // groups
  Properties properties;
};

struct Map {
  std::string file;
  int width = 0, height = 0;          // in tiles
  int tileWidth = 0, tileHeight = 0;  // in pixels
  std::string className;
  Properties properties;
  std::vector<Tileset> tilesets;
  std::vector<Layer> layers;

  Vec2 pixelSize() const { return {static_cast<float>(width * tileWidth), static_cast<float>(height * tileHeight)}; }
  // The tileset a tile id belongs to, or null.
  const Tileset* tilesetOf(uint32_t gid) const;
};

}  // namespace engine::tiled
