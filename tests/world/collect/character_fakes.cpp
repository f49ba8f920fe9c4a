// The player character as these tests see it: it records what it is asked to do.
#include "combat/player_logic.hpp"
#include "tests/world/collect/collect_fixture.hpp"

using collect_test::character;

void PlayerLogic::standByAnimation() { ++character().standbys; }
void PlayerLogic::playBodyAnimation(const std::string& name, bool) { character().animations.push_back(name); }
void PlayerLogic::LookAt(engine::Vec2, float) {}
void PlayerLogic::clearBuf(int debuffType) { character().cured.push_back(debuffType); }
void PlayerLogic::clearBuf() { character().cured.push_back(-1); }
bool PlayerLogic::isMoveStateRun() const { return character().running; }
bool PlayerLogic::isMoveStateAttack() const { return false; }
bool PlayerLogic::isInAttack() const { return false; }
