#pragma once
// What a map says about where creatures may walk, in world units: outlines of walkable ground
// (filled; overlapping outlines join) and obstacle outlines cut out of it (holes: rocks, walls,
// houses). Outlines are closed polygons, either winding, convex or not.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

using NavOutline = std::vector<Vec2>;

struct NavGeometry {
  std::vector<NavOutline> walkable;
  std::vector<NavOutline> obstacles;
};

// How the mesh is built and searched.
struct NavSettings {
  float cellSize = 0.05f;      // resolution of the walkable grid the mesh is traced from
  float agentRadius = 0.15f;   // clearance kept from every obstacle and outer edge
  float snapDistance = 1.0f;   // a destination this far off the mesh moves onto its nearest point
  float startSnapDistance = 4.0f;  // a start inside an obstacle may need a longer way out
  int maxSearchNodes = 4096;
  int maxPathPolygons = 1024;
};

}  // namespace engine
