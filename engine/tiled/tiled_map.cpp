/*
 * Linear searches over a parsed map that give null when nothing matches, plus the wording of an
 * object for messages.
 */
#include "engine/tiled/tiled_map.hpp"

namespace engine::tiled {

const Property* findProperty(const Properties& properties, std::string_view name) {
  for (const Property& p : properties)
    if (p.name == name) return &p;
  return nullptr;
}

std::string describe(const Object& o) {
  const std::string& name = o.name.empty() ? o.className : o.name;
  return "object " + (name.empty() ? std::string() : "'" + name + "' ") + "(id " + std::to_string(o.id) + ")";
}

const Tileset::Tile* Tileset::tile(int localId) const {
  for (const Tile& t : tiles)
    if (t.id == localId) return &t;
  return nullptr;
}

const Tileset* Map::tilesetOf(uint32_t gid) const {
  const int id = static_cast<int>(gid & kGidMask);
  const Tileset* best = nullptr;
  // Tilesets need not be sorted: the largest firstGid not above the id wins. With 1 and 101, id
  // 150 picks the second and id 0 none.
  for (const Tileset& t : tilesets)
    if (t.firstGid <= id && (!best || t.firstGid > best->firstGid)) best = &t;
  return best;
}

}  // namespace engine::tiled
