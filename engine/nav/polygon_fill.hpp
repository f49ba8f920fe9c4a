#pragma once
// Fills polygons into a grid of cells by their centres (even-odd rule per polygon), one row at
// a time: the nav mesh builder's way of turning outlines into walkable cells without having to
// triangulate concave shapes with holes.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct CellGrid {
  Vec2 origin;  // world position of the grid's lower-left corner
  float cellSize = 1;
  int width = 0, height = 0;
};

// Writes value into cells[x + y * width] for every cell whose centre lies inside the polygon.
void fillPolygon(const CellGrid& grid, const std::vector<Vec2>& polygon, std::vector<uint8_t>& cells, uint8_t value);

}  // namespace engine
