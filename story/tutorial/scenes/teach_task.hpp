#pragma once
// The gate of the deck: it holds the player back ("Need to be clear all monseters") until the
// six monsters before it are dead; then what it shows appears and its colliders let the player
// through.
#include <vector>

#include "combat/monsters/monster.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_listener.hpp"

class teachTask : public engine::Component, public engine::PhysicsListener {
 public:
  engine::Ref<Monster> m_monster1, m_monster2, m_monster3, m_monster4, m_monster5, m_monster6;
  engine::Ref<engine::GameObject> m_isShow;  // shown once the way is open
  engine::Ref<engine::GameObject> m_isHide;  // the gate: a box and an edge collider

  // Whether the six are dead and the way is open.
  bool opened() const { return m_opened; }

  void onCollisionEnter2D(const engine::Collision2D& collision) override;

  static void reflect(engine::Fields<teachTask>& f);

 protected:
  void start() override;

 private:
  void monsterStateChanged(MonsterAI_State state);
  void open();

  std::vector<engine::Ref<Monster>> m_alive;
  bool m_opened = false;
};
