#pragma once
// An image placed on a bone: a rectangle of width x height centred at (x, y) in the bone's frame,
// turned and scaled there. `path` names the image below the skeleton's image folder.
#include <array>
#include <string>

#include "engine/core/math.hpp"

namespace engine {

struct RegionAttachment {
  std::string name;
  std::string path;
  int index = 0;  // unique within its skeleton data; keys per-instance colours
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  Color color;
  // Corners in the bone's frame: bottom-left, bottom-right, top-right, top-left (y up).
  std::array<Vec2, 4> corners{};

  // Recomputes `corners` from the placement above; call after changing it.
  void updateCorners();
};

}  // namespace engine
