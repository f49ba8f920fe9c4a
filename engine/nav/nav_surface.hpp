#pragma once
// The walkable ground of a map, on the map's root object. Its outlines come from the map (or
// from code); the mesh is built the first time an agent needs it, or by build(). Agents walk
// on the surface enabled last.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/nav/nav_geometry.hpp"
#include "engine/nav/nav_mesh.hpp"

namespace engine {

class NavSurface : public Component {
 public:
  std::vector<NavOutline> walkable;
  std::vector<NavOutline> obstacles;
  float cellSize = NavSettings{}.cellSize;
  float agentRadius = NavSettings{}.agentRadius;
  float snapDistance = NavSettings{}.snapDistance;

  static void reflect(Fields<NavSurface>& f);

  // Builds the mesh from the outlines now; false (logged, with no mesh) when it cannot be built.
  bool build();
  // The mesh, built on first use; null when the outlines give none.
  NavMeshPtr mesh();
  // The surface agents walk on: the one enabled last that is still enabled; null when none.
  static NavSurface* current();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  NavMeshPtr mesh_;
  bool built_ = false;
};

}  // namespace engine
