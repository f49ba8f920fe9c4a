#pragma once
// The game controller's side of a map change, as play does it: leaving a field map for another
// behind the cover (the old map destroyed, the new one built from its Tiled file with its state
// read from the slot and its walkable mesh built, the player put at the entry, the arrival
// rules, the first frame of the new map). The cover's least time is set to nothing so that only
// the work is measured. Between Jungle_03 and Jungle_04, each with a state file of 40 monsters
// and 60 collect points in a slot of its own.
#include <filesystem>
#include <functional>

#include "engine/core/application.hpp"

class GameControl;

namespace bench_support {

class Journeys {
 public:
  Journeys();
  ~Journeys();
  Journeys(const Journeys&) = delete;
  Journeys& operator=(const Journeys&) = delete;

  // One journey to the other map; each of its two frames is handed to `drawn` once stepped
  // (another renderer may draw it). False when the journey did not end.
  bool travel(const std::function<void()>& drawn = {});
  // Polygons of the walkable mesh of the map arrived at.
  int meshPolygons() const;

  engine::Application app;

 private:
  std::filesystem::path root_;
  GameControl* control_ = nullptr;
  int journey_ = 0;
};

}  // namespace bench_support
