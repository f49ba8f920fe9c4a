/*
 * Removes its object through a delayed call; the bound and invoked names must match.
 */
#include "combat/living/blood_tx.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

bloodTx::bloodTx() {
  bindMethod("destoryThis", [this] { engine::destroy(gameObject()); });
}

void bloodTx::start() { invoke("destoryThis", 0.75f); }

ENGINE_COMPONENT(bloodTx)
