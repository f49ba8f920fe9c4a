// Numbering the map's objects for its saved state, as the map's author does it (the map
// generator numbers the shipped maps the same way, scripts/make-maps.py). Never run in play.
#include <algorithm>
#include <array>

#include "combat/monsters/monster.hpp"
#include "engine/core/game_object.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "world/collect/collect_area.hpp"
#include "world/collect/collect_pawn.hpp"
#include "world/maps/map_script.hpp"
#include "world/story/task_trigger.hpp"
#include "world/triggers/cinema_trigger.hpp"
#include "world/triggers/head_over_msg_trigger.hpp"
#include "world/triggers/save_map_data_trigger.hpp"

namespace {

// The id of one id-bearing kind on an object, or null when the object does not carry it.
using IdOf = int* (*)(engine::GameObject&);

template <class T>
int* idField(engine::GameObject& o) {
  T* c = o.getComponent<T>();
  return c ? &c->m_uuid : nullptr;
}

int* monsterId(engine::GameObject& o) {
  Monster* m = o.getComponent<Monster>();
  return m && m->m_md ? &m->m_md->m_uuid : nullptr;
}

// In numbering order. The first three decide alone for an object that carries them.
constexpr std::array<IdOf, 8> kKinds{idField<ActionCinema>, idField<CinemaTrigger>, idField<CollectArea>,
                                     idField<headOverMsgTrigger>, idField<TaskTrigger>, idField<SaveMapDataTrigger>,
                                     monsterId, idField<collectPawn>};
constexpr size_t kDecidingKinds = 3;
// Save-map triggers (5) and collect groups (7) keep their ids when the map is cleared.
constexpr std::array<size_t, 6> kClearedKinds{0, 1, 2, 3, 4, 6};

// Every object carrying an id-bearing kind, depth first; maxuuid rises to every id found.
void walk(engine::GameObject& o, std::vector<engine::GameObject*>& found, int& maxuuid) {
  bool carries = false;
  for (IdOf kind : kKinds)
    if (int* id = kind(o)) {
      carries = true;
      maxuuid = std::max(maxuuid, *id);
    }
  if (carries) found.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), found, maxuuid);
}

// The kind an object is numbered as, or kKinds.size() when it keeps its id.
size_t kindToNumber(engine::GameObject& o) {
  for (size_t k = 0; k < kDecidingKinds; ++k)
    if (int* id = kKinds[k](o)) return *id == -1 ? k : kKinds.size();
  for (size_t k = kDecidingKinds; k < kKinds.size(); ++k)
    if (int* id = kKinds[k](o); id && *id == -1) return k;
  return kKinds.size();
}

}  // namespace

void MapScript::setUUID() {
  std::vector<engine::GameObject*> found;
  m_maxuuid = -1;
  walk(*gameObject(), found, m_maxuuid);
  std::array<std::vector<engine::GameObject*>, kKinds.size()> taken;
  for (engine::GameObject* o : found)
    if (const size_t k = kindToNumber(*o); k < kKinds.size()) taken[k].push_back(o);
  ++m_maxuuid;
  for (size_t k = 0; k < kKinds.size(); ++k)
    for (engine::GameObject* o : taken[k]) *kKinds[k](*o) = m_maxuuid++;
}

void MapScript::clearUUID() {
  std::vector<engine::GameObject*> found;
  m_maxuuid = -1;
  walk(*gameObject(), found, m_maxuuid);
  for (engine::GameObject* o : found)
    for (size_t k : kClearedKinds)
      if (int* id = kKinds[k](*o)) {
        *id = -1;
        break;
      }
}
