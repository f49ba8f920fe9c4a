#pragma once
// The walkable area of one map as a navigation mesh, built once when the map loads, and the path
// queries over it. Paths are the shortest corridor of mesh polygons pulled tight around corners.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/nav/nav_geometry.hpp"

namespace engine {

struct NavPath {
  enum class Status {
    None,      // no way: start or destination too far from the mesh
    Complete,  // reaches the destination (or its nearest point on the mesh)
    Partial,   // the destination cannot be reached; ends at the closest reachable point
  };
  Status status = Status::None;
  std::vector<Vec2> points;  // corners from the (snapped) start to the end

  bool found() const { return status != Status::None; }
  float length() const;
};

class NavMesh {
 public:
  // Null, with error set, when nothing walkable is left once the clearance is taken off.
  static std::shared_ptr<NavMesh> build(const NavGeometry& geometry, const NavSettings& settings = {},
                                        std::string* error = nullptr);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavSettings& settings() const { return settings_; }

  // A start off the mesh (inside an obstacle, say) moves to the nearest mesh point within the
  // start snap distance; a destination off the mesh within the snap distance likewise.
  NavPath findPath(Vec2 from, Vec2 to);
  // The nearest point of the mesh within `radius` on either axis, if any.
  std::optional<Vec2> nearestPoint(Vec2 point, float radius);

  int polygonCount() const;
  // Every mesh polygon as an outline, for debug drawing and tests.
  std::vector<std::vector<Vec2>> polygons() const;

 private:
  struct Detour;
  NavMesh(NavSettings settings, std::unique_ptr<Detour> detour);

  NavSettings settings_;
  std::unique_ptr<Detour> detour_;
};

using NavMeshPtr = std::shared_ptr<NavMesh>;

}  // namespace engine
