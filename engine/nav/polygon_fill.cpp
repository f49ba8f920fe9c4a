/*
 * Fills one polygon into a cell grid row by row. For each row it collects the x positions where
 * edges cross the line through the cell centres, sorts them and writes the value between each
 * pair. Other cells keep their content, so a later call can overwrite part of an earlier one.
 */
#include "engine/nav/polygon_fill.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void fillPolygon(const CellGrid& grid, const std::vector<Vec2>& polygon, std::vector<uint8_t>& cells, uint8_t value) {
  if (polygon.size() < 3) return;
  float minY = polygon[0].y, maxY = polygon[0].y;
  for (Vec2 p : polygon) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int firstRow = std::max(0, static_cast<int>(std::floor((minY - grid.origin.y) / grid.cellSize - 0.5f)));
  int lastRow = std::min(grid.height - 1, static_cast<int>(std::ceil((maxY - grid.origin.y) / grid.cellSize - 0.5f)));
  std::vector<float> crossings;
  for (int row = firstRow; row <= lastRow; ++row) {
    float y = grid.origin.y + (row + 0.5f) * grid.cellSize;
    crossings.clear();
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      Vec2 a = polygon[j], b = polygon[i];
      // Half-open in y, so a vertex exactly on the row is counted once.
      if ((a.y <= y) == (b.y <= y)) continue;
      // Horizontal edges were skipped above, so b.y - a.y is not zero here.
      crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      // Centres sit half a cell in: with origin 0 and cell size 1, crossings at 1.2 and 3.7 give
      // cells 1 to 3.
      int from = static_cast<int>(std::ceil((crossings[k] - grid.origin.x) / grid.cellSize - 0.5f));
      int to = static_cast<int>(std::floor((crossings[k + 1] - grid.origin.x) / grid.cellSize - 0.5f));
      from = std::max(from, 0);
      to = std::min(to, grid.width - 1);
      for (int x = from; x <= to; ++x) cells[static_cast<size_t>(x) + static_cast<size_t>(row) * grid.width] = value;
    }
  }
}

}  // namespace engine
