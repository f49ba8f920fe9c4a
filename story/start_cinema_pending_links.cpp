// Stand-ins for what the opening cut-scenes call of the player character and the darkness
// effect, whose own code is not written yet. They are weak: the owners' definitions replace
// them at link time. Delete this file once both are defined.
#include "combat/player_logic.hpp"
#include "engine/core/log.hpp"
#include "world/light/light_manager.hpp"

// Owner: the combat code (the player character).
[[gnu::weak]] void PlayerLogic::disableBag() { engine::log::error("PlayerLogic.disableBag: not written yet"); }
// Owner: the world's lighting code.
[[gnu::weak]] void LightManager::clearByteach() { engine::log::error("LightManager.clearByteach: not written yet"); }
