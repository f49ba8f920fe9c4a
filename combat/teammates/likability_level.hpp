#pragma once
// How fond a companion is of the player. Each level's value is also its floor: while the
// likability is below the value of the level reached, it cannot fall any further.
namespace vorn {

enum LikabilityLevel {
  LikabilityLevel_1 = 0,
  LikabilityLevel_2 = 50,
  LikabilityLevel_3 = 100,
  LikabilityLevel_4 = 200,
};

}  // namespace vorn
