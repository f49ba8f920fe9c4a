#pragma once
// The kind of a map: it chooses the map's music.

namespace vorn {

enum MapType {
  MapType_none = -1,
  MapType_beach = 0,
  MapType_jungle = 1,
  MapType_cave = 2,
  MapType_outCity = 3,
  MapType_inCity = 4,
  MapType_wharf = 5,
  MapType_Laboratory = 6,
  MapType_home = 7,
  MapType_teach = 8,
  MapType_max = 9,
};

}  // namespace vorn
