#pragma once
// One daily gift a companion may hand the player: an item and how many.
#include "engine/core/fields.hpp"

class rewardMaterial {
 public:
  int rewardMatIdx = -1;  // item data id
  int rewardMatNum = 0;

  static void reflect(engine::Fields<rewardMaterial>& f) {
    f.add("rewardMatIdx", &rewardMaterial::rewardMatIdx).add("rewardMatNum", &rewardMaterial::rewardMatNum);
  }
};
