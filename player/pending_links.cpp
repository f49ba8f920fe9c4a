// Stand-ins for the calls the player record makes of the world, the companion roster and the
// tutorial guide, whose own code is not written yet. They are weak: the real definitions
// replace them at link time without a word, and so do the tests' fakes. Each is reached only
// through an object that does not exist before its subsystem does (the game controller, the
// guide), except the roster's save: with no roster there is no companion to save. Delete this
// file once all four are defined by their owners.
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/log.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"

[[gnu::weak]] bool GameControl::isInHome() { return false; }
[[gnu::weak]] void GameControl::InitGame() { engine::log::error("GameControl.InitGame: the game controller is not written yet"); }
[[gnu::weak]] void TeammateManager::saveTeammate() {}
[[gnu::weak]] void teachNPC::teachCmp(teachIdx) {}
