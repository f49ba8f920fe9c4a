#pragma once
// One map's node on the world map, a button named by the map's short name ("Jungle_03") and
// placed where the map lies on the world picture. The layout gives it the resource path that a
// press passes on ("Prefabs/map/Jungle_03"); its child "lock" shows while the map is locked.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class WorldMapNode : public engine::Component {
 public:
  std::string m_mapPath;

  static void reflect(engine::Fields<WorldMapNode>& f) { f.add("m_mapPath", &WorldMapNode::m_mapPath); }
};
