#include "combat/teammates/teammate_manager.hpp"

#include <limits>

#include "combat/teammates/teammate_logic.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/story/task_trigger.hpp"

namespace {

GameControl* control() { return GameControl::s_Instance(); }

bool alive(const engine::Ref<TeammateLogic>& tl) { return static_cast<bool>(tl); }

// A companion given up as follower or defeated stops being "walked to" by its task trigger's
// long reach: it is talked to only close by again.
void shortenTaskTrigger(TeammateLogic* tl) {
  if (auto* trigger = tl->gameObject()->getComponent<TaskTrigger>()) trigger->m_activedDistance = 1;
}

}  // namespace

TeammateManager& TeammateManager::Instance() {
  static TeammateManager roster;
  return *m_instance;
}

TeammateLogic* TeammateManager::InstantiateTeammate(const std::string& path) {
  engine::GameObject* made = engine::instantiate(path);
  if (!made) {
    engine::log::error("companion ", path, ": its template cannot be made");
    return nullptr;
  }
  auto* tl = made->getComponent<TeammateLogic>();
  if (!tl) {
    engine::log::error("companion ", path, ": its template holds no TeammateLogic");
    engine::destroy(made);
    return nullptr;
  }
  // The roster's key is the path it was made from, whatever the template says of itself.
  if (tl->m_prefabName != path) {
    if (!tl->m_prefabName.empty())
      engine::log::warning("companion ", path, ": its template names itself ", tl->m_prefabName, "; the path counts");
    tl->m_prefabName = path;
  }
  tl->m_active = true;
  AddTeammateLogic(tl);
  return tl;
}

void TeammateManager::AddTeammateLogic(TeammateLogic* tl) {
  if (!tl) return;
  TeammateManager& roster = Instance();
  if (GameControl* gc = control()) tl->setCurrentMapScript(gc->m_mapScript.get());
  if (engine::Ref<TeammateLogic>* old = roster.m_tls.find(tl->m_prefabName); old && *old && old->get() != tl) {
    // One companion per template: the newer one replaces the older, which must not walk on
    // unseen beside it.
    engine::log::warning("companion ", tl->m_prefabName, " is in the roster already; the older one goes");
    engine::destroy(old->get()->gameObject());
  }
  roster.m_tls.erase(tl->m_prefabName);
  roster.m_tls.set(tl->m_prefabName, engine::Ref<TeammateLogic>(tl));
}

TeammateLogic* TeammateManager::GetTeammate(const std::string& path) {
  if (const engine::Ref<TeammateLogic>* found = Instance().m_tls.find(path); found && *found) return found->get();
  return InstantiateTeammate(path);
}

void TeammateManager::addDynamicTeammate(TeammateLogic* tl, const std::string& mapName) {
  if (!tl) return;
  TeammateManager& roster = Instance();
  std::vector<engine::Ref<TeammateLogic>>* list = roster.mDynamicTeammates.find(mapName);
  if (!list) list = &roster.mDynamicTeammates.set(mapName, {});
  for (const auto& known : *list)
    if (known.get() == tl) return;
  list->emplace_back(tl);
  // Placed under its map, it now goes along with the player and must outlive that map object.
  // One that never joined stays under its map and goes with it.
  if (tl->gameObject()->parent()) tl->gameObject()->setParent(nullptr, true);
  flushOffsetPos();
}

TeammateLogic* TeammateManager::currentUsedTeammate() const { return m_curUsedTeammate.get(); }

void TeammateManager::currentUsedTeammate(TeammateLogic* value) {
  TeammateLogic* old = m_curUsedTeammate.get();
  m_curUsedTeammate = value;
  GameControl* gc = control();
  if (old && old != value) {
    old->m_follower.reset();
    if (!(gc && gc->isInHome())) teammateLeave(old);
    shortenTaskTrigger(old);
  }
  if (value) {
    value->m_follower = gc && gc->m_playerControl ? gc->m_playerControl->gameObject() : nullptr;
    value->OffsetToFollower(mOffsetPosToFollower[0]);
  }
}

void TeammateManager::teammateLeave(TeammateLogic* tl) {
  if (!tl) return;
  TeammateManager& roster = Instance();
  if (roster.m_curUsedTeammate.get() == tl) {
    tl->m_follower.reset();
    shortenTaskTrigger(tl);
    roster.m_curUsedTeammate.reset();
  }
  tl->gameObject()->setActive(false);
}

void TeammateManager::flushOffsetPos() {
  TeammateManager& roster = Instance();
  std::size_t i = 0;
  if (TeammateLogic* follower = roster.m_curUsedTeammate.get()) {
    follower->OffsetToFollower(roster.mOffsetPosToFollower[0]);
    i = 1;
  }
  for (auto& [map, list] : roster.mDynamicTeammates)
    for (const auto& tl : list) {
      if (!alive(tl)) continue;
      if (i >= kSpots) i = 0;
      tl->OffsetToFollower(roster.mOffsetPosToFollower[i]);
      ++i;
    }
}

void TeammateManager::onMapChanged(const std::string& mapName) {
  TeammateManager& roster = Instance();
  if (TeammateLogic* follower = roster.m_curUsedTeammate.get()) follower->onMapChanged();
  for (auto& [map, list] : roster.mDynamicTeammates) {
    if (map == mapName) continue;
    for (const auto& tl : list) DestoryTeammate(tl.get());
    list.clear();
  }
  flushOffsetPos();
}

void TeammateManager::DestoryTeammate(TeammateLogic* teammate) {
  if (!teammate) return;
  TeammateManager& roster = Instance();
  if (!teammate->m_prefabName.empty())
    if (const engine::Ref<TeammateLogic>* known = roster.m_tls.find(teammate->m_prefabName); known && known->get() == teammate)
      roster.m_tls.erase(teammate->m_prefabName);
  engine::destroy(teammate->gameObject());
}

void TeammateManager::isHideTeamer(bool) {
  for (TeammateLogic* tl : recruited())
    if (tl != m_curUsedTeammate.get()) tl->gameObject()->setActive(false);
}

void TeammateManager::resetHomeTeammatePos(const std::vector<engine::Vec2>& points) {
  std::size_t i = 0;
  for (TeammateLogic* tl : recruited()) {
    tl->gameObject()->setActive(true);
    if (i < points.size()) {
      tl->transform().setPosition(points[i]);
      tl->m_homePos = points[i];
      // One that walked home beside the player must not walk on to where it was heading
      // out there: at home it stands at its place.
      tl->onStandby();
    }
    ++i;
  }
}

namespace {

// The follower and every temporary companion: those that go along with the player.
template <class F>
void forEachAlong(TeammateManager& roster, F&& f) {
  if (TeammateLogic* follower = roster.m_curUsedTeammate.get()) f(follower);
  for (auto& [map, list] : roster.mDynamicTeammates)
    for (const auto& tl : list)
      if (tl && tl.get() != roster.m_curUsedTeammate.get()) f(tl.get());
}

}  // namespace

void TeammateManager::onActionCinemaStart() {
  forEachAlong(Instance(), [](TeammateLogic* tl) { tl->setActive(false); });
}

void TeammateManager::onActionCinemaEnd() {
  forEachAlong(Instance(), [](TeammateLogic* tl) { tl->setActive(true); });
}

engine::GameObject* TeammateManager::getNearestTeammateToTaregt(engine::Vec2 target) {
  TeammateLogic* best = nullptr;
  float bestDistance = 1111111;
  forEachAlong(Instance(), [&](TeammateLogic* tl) {
    // A defeated companion is hidden until it is home again: no monster goes for it.
    if (!tl->gameObject()->activeInHierarchy()) return;
    const float d = engine::length(tl->position() - target);
    if (!best || d < bestDistance) {
      best = tl;
      bestDistance = d;
    }
  });
  return best ? best->gameObject() : nullptr;
}

bool TeammateManager::saveTeammate() {
  bool saved = true;
  for (TeammateLogic* tl : Instance().recruited()) saved = tl->saveData() && saved;
  return saved;
}

void TeammateManager::clearRoster() {
  TeammateManager& roster = Instance();
  // Companions of the earlier start that outlived it would walk on beside the new ones.
  for (TeammateLogic* tl : roster.recruited()) engine::destroy(tl->gameObject());
  for (auto& [map, list] : roster.mDynamicTeammates)
    for (const auto& tl : list)
      if (tl) engine::destroy(tl->gameObject());
  roster.m_tls.clear();
  roster.mDynamicTeammates.clear();
  roster.m_curUsedTeammate.reset();
}

std::vector<TeammateLogic*> TeammateManager::recruited() const {
  std::vector<TeammateLogic*> out;
  for (const auto& [path, tl] : m_tls)
    if (tl) out.push_back(tl.get());
  return out;
}
