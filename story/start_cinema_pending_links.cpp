// A stand-in for what the opening cut-scenes call of the player character, whose own code is
// not written yet. It is weak: the owner's definition replaces it at link time. Delete this file
// once it is defined.
#include "combat/player/player_logic.hpp"
#include "engine/core/log.hpp"

// Owner: the combat code (the player character).
[[gnu::weak]] void PlayerLogic::disableBag() { engine::log::error("PlayerLogic.disableBag: not written yet"); }
