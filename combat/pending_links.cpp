// Stand-ins for the calls combat makes of the game controller, the map root and the tutorial
// guide, whose own code is not written yet. They are weak: the real definitions replace them
// at link time, and so do the tests' fakes. Each is reached only through an object that does
// not exist before its owner's code does. Delete this file once the owners define them all.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {
void notWritten(const char* what) { engine::log::error(std::string(what) + ": not written yet"); }
}  // namespace

// Owner: the game controller.
[[gnu::weak]] void GameControl::comsumeNaliByAttack() { notWritten("GameControl.comsumeNaliByAttack"); }
[[gnu::weak]] void GameControl::deleDurial() { notWritten("GameControl.deleDurial"); }
[[gnu::weak]] void GameControl::atkTeachCmpt() { notWritten("GameControl.atkTeachCmpt"); }
[[gnu::weak]] void GameControl::stopFishing() { notWritten("GameControl.stopFishing"); }
[[gnu::weak]] void GameControl::checkFishComplete() { notWritten("GameControl.checkFishComplete"); }
[[gnu::weak]] void GameControl::desHeadTip() { notWritten("GameControl.desHeadTip"); }
[[gnu::weak]] void GameControl::disableInput(float) { notWritten("GameControl.disableInput"); }
[[gnu::weak]] Monster* GameControl::getNearstMonsterTo(engine::Vec2, float) {
  notWritten("GameControl.getNearstMonsterTo");
  return nullptr;
}

// Owner: the map root.
[[gnu::weak]] float MapScript::getDistanceToRole(engine::Vec2) {
  notWritten("MapScript.getDistanceToRole");
  return 1e9f;
}
[[gnu::weak]] engine::Vec2 MapScript::getMonsterAttackTarget(engine::Vec2) {
  notWritten("MapScript.getMonsterAttackTarget");
  return {};
}
[[gnu::weak]] float MapScript::getMonsterAttackTrgetDistance(engine::Vec2) {
  notWritten("MapScript.getMonsterAttackTrgetDistance");
  return 1e9f;
}
[[gnu::weak]] void MapScript::OnMonsterStart(Monster*) { notWritten("MapScript.OnMonsterStart"); }
[[gnu::weak]] void MapScript::OnMonsterDie(Monster*, const std::string&) { notWritten("MapScript.OnMonsterDie"); }

// Owner: the tutorial guide.
[[gnu::weak]] void teachNPC::attackedPlaySuccess() { notWritten("teachNPC.attackedPlaySuccess"); }
