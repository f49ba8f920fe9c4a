#pragma once
// The world as combat sees it, faked for the combat tests and benchmarks: the game controller's
// stamina cost, weapon wear, input block and aim (the nearest monster of the map's list), and
// the map root's distances (to the player object, the only target), monster registration and
// death. Each call is recorded.
#include <vector>

class Monster;

namespace combat_test {

struct Heard {
  int durabilityUses = 0;          // GameControl.deleDurial
  int staminaCosts = 0;            // GameControl.comsumeNaliByAttack
  std::vector<float> inputBlocks;  // GameControl.disableInput
  std::vector<Monster*> started;   // MapScript.OnMonsterStart
  std::vector<Monster*> died;      // MapScript.OnMonsterDie
};
Heard& heard();

}  // namespace combat_test
