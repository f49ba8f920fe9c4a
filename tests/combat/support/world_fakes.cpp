/*
 * Stands in for the map and the game controller by defining their member functions with just
 * enough behaviour for combat. Calls that tests count go into one shared record, while queries
 * compute real answers from the map's monster list and player object. OnMonsterStart adds to that
 * list and OnMonsterDie removes from it, so a monster has to register before aiming can find it.
 */
#include "tests/combat/support/world_fakes.hpp"

#include <algorithm>
#include <cfloat>
#include <string>

#include "combat/monsters/monster.hpp"
#include "engine/core/game_object.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace combat_test {

Heard& heard() {
  static Heard h;
  return h;
}

}  // namespace combat_test

using combat_test::heard;

void GameControl::comsumeNaliByAttack() {
  ++heard().staminaCosts;
  m_naili = std::max(0.0f, m_naili - 10);
}
void GameControl::deleDurial() { ++heard().durabilityUses; }
void GameControl::atkTeachCmpt() {}
void GameControl::stopFishing() {}
void GameControl::checkFishComplete() {}
void GameControl::desHeadTip() {}
void GameControl::disableInput(float time) { heard().inputBlocks.push_back(time); }
Monster* GameControl::getNearstMonsterTo(engine::Vec2 target, float maxDis) {
  Monster* best = nullptr;
  for (const auto& m : m_mapScript ? m_mapScript->mMonsters : std::vector<engine::Ref<Monster>>{}) {
    if (!m || !m->gameObject()->activeInHierarchy()) continue;
    const float d = engine::distance(target, m->transform().position());
    // The limit shrinks to each closer hit and the comparison is strict: with maxDis 5 and
    // monsters at 4, 3 and 3, the first one at 3 wins. A monster exactly at maxDis is not picked.
    if (d < maxDis) {
      best = m.get();
      maxDis = d;
    }
  }
  return best;
}

float MapScript::getDistanceToRole(engine::Vec2 pos) {
  return m_PlayerRole ? engine::distance(pos, m_PlayerRole->transform().position()) : FLT_MAX;
}
engine::Vec2 MapScript::getMonsterAttackTarget(engine::Vec2 pos) {
  return m_PlayerRole ? m_PlayerRole->transform().position() : pos;
}
float MapScript::getMonsterAttackTrgetDistance(engine::Vec2 pos) { return getDistanceToRole(pos); }
void MapScript::OnMonsterStart(Monster* m) {
  heard().started.push_back(m);
  mMonsters.emplace_back(m);
}
void MapScript::OnMonsterDie(Monster* m, const std::string&) {
  heard().died.push_back(m);
  std::erase_if(mMonsters, [m](const engine::Ref<Monster>& r) { return r.get() == m; });
}
