/*
 * Builds a navigation mesh from a component's outlines on demand and keeps one shared list of the
 * enabled surfaces. mesh() triggers build() while none has been tried and hands out the stored
 * result. Enabling and disabling edit the list, and current() picks its last live entry.
 */
#include "engine/nav/nav_surface.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

// Enabled surfaces, oldest first. Ref, so a destroyed surface can never be handed out.
std::vector<Ref<NavSurface>>& enabledSurfaces() {
  static std::vector<Ref<NavSurface>> surfaces;
  return surfaces;
}

}  // namespace

void NavSurface::reflect(Fields<NavSurface>& f) {
  f.add("walkable", &NavSurface::walkable)
      .add("obstacles", &NavSurface::obstacles)
      .add("cellSize", &NavSurface::cellSize)
      .add("agentRadius", &NavSurface::agentRadius)
      .add("snapDistance", &NavSurface::snapDistance);
}

bool NavSurface::build() {
  NavSettings settings;
  settings.cellSize = cellSize;
  settings.agentRadius = agentRadius;
  settings.snapDistance = snapDistance;
  std::string error;
  mesh_ = NavMesh::build(NavGeometry{walkable, obstacles}, settings, &error);
  // Set even when the build fails, so mesh() then returns null without building and logging again.
  // Outlines changed later take effect only through another build().
  built_ = true;
  if (!mesh_) log::error("nav surface on '", gameObject() ? gameObject()->path() : "", "': ", error);
  return mesh_ != nullptr;
}

NavMeshPtr NavSurface::mesh() {
  if (!built_) build();
  return mesh_;
}

NavSurface* NavSurface::current() {
  auto& surfaces = enabledSurfaces();
  std::erase_if(surfaces, [](const Ref<NavSurface>& s) { return !s; });
  return surfaces.empty() ? nullptr : surfaces.back().get();
}

void NavSurface::onEnable() { enabledSurfaces().push_back(this); }

// With A, B and C enabled in that order, disabling C makes B current again.
void NavSurface::onDisable() {
  auto& surfaces = enabledSurfaces();
  std::erase_if(surfaces, [this](const Ref<NavSurface>& s) { return !s || s.get() == this; });
}

ENGINE_COMPONENT(NavSurface)

}  // namespace engine
