#pragma once
// Where a Tiled object goes in the world and the shape it stands for. Tiled measures pixels
// from the map's top-left with y down and turns objects clockwise about their top-left corner
// (bottom-left for tile objects); the world has the map's centre at the origin, y up, and turns
// counter-clockwise.
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/tiled/tiled_map.hpp"

namespace engine {
class GameObject;
}

namespace engine::tiled {

class PixelSpace {
 public:
  PixelSpace(float pixelsPerUnit, Vec2 mapPixels) : ppu_(pixelsPerUnit), half_(mapPixels / 2) {}
  float pixelsPerUnit() const { return ppu_; }
  // A map pixel as a position relative to the map's centre.
  Vec2 point(Vec2 px) const { return {(px.x - half_.x) / ppu_, (half_.y - px.y) / ppu_}; }
  // A pixel offset as a world vector.
  Vec2 vector(Vec2 px) const { return {px.x / ppu_, -px.y / ppu_}; }

 private:
  float ppu_;
  Vec2 half_;
};

struct Placement {
  Vec2 position;  // relative to the map's centre
  float rotation = 0;
};

// Rectangles, ellipses and tile objects are placed at their centre; points, polygons and
// polylines at their origin.
Placement placementOf(const Object& object, const PixelSpace& space);

// The shape's outline around its placement (before turning); empty for shapes without area.
std::vector<Vec2> localOutline(const Object& object, const PixelSpace& space);
// The outline placed relative to the map's centre, for the walkable ground and its holes.
std::vector<Vec2> placedOutline(const Object& object, const PixelSpace& space, Vec2 layerOffsetPixels);

// Adds the collider the shape makes; reports shapes that make none.
void addShapeCollider(GameObject& target, const Object& object, const PixelSpace& space, bool trigger, FieldContext& ctx);

}  // namespace engine::tiled
