#pragma once
// Companions on the combat tests' field: a companion template of the test's own (the brawler's
// skeleton, a melee zone, an HP bar) made with any template path, and a fresh save slot per test.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "tests/combat/combat_fixture.hpp"

class TeammateLogic;
class TeammateData;

namespace teammates_test {

inline constexpr const char* kBrawler = "Prefabs/teammates/Brawler";

class TeammateTest : public combat_test::CombatTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A companion of the test template at `at`; started when `frames` > 0.
  TeammateLogic* spawnMate(engine::Vec2 at, const std::string& prefabName = kBrawler, int startFrames = 1);
  // The same, joined to the roster as a recruited companion while play runs.
  TeammateLogic* recruit(engine::Vec2 at, const std::string& prefabName = kBrawler);
  static TeammateData* data(TeammateLogic* tl);
  // Storehouse instances of a data id.
  static int storehouseCount(int dataId);
  std::string slot;
  std::vector<std::string> errors;  // logged errors and warnings
  int sink = 0;
  // Whether a logged error or warning holds `part`.
  bool logged(const std::string& part) const;
};

}  // namespace teammates_test
