#pragma once
// How a map entrance looks on the map screens.

namespace vorn {

enum entrance_type {
  entrance_type_none = -1,
  entrance_type_room = 0,
  entrance_type_cave = 1,
  entrance_type_bigmap = 2,
  entrance_type_max = 3,
};

}  // namespace vorn
