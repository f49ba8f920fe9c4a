// The map's monsters: their saved records, respawn by Unix time, hour windows, deaths with
// corpses and loot, and who a monster goes for.
#include <algorithm>
#include <cmath>

#include "combat/monsters/monster.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "framework/clock/time_unit.hpp"
#include "engine/core/wall_clock.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "world/collect/collect_area.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {

constexpr const char* kPickupSprite = "ui/common/battle/battle_bg_21";

// Both bounds must be zero or more to make a window; one negative bound leaves the monster free of
// the clock.
bool hasHourWindow(const Monster& m) { return m.m_showTimeLimiteDown >= 0 && m.m_showTimeLimiteUp >= 0; }

engine::Vec2 positionOf(const Monster& m) { return m.transform().position(); }

}  // namespace

// Both ends of the window count as shown: with Up 8 and Down 17, hours 8 and 17 pass and 18 fails.
// A monster without a window passes even when it is dead, because that test comes first.
bool MapScript::checkMonsterShow(const Monster& m) const {
  if (!hasHourWindow(m)) return true;
  if (m.m_md && m.m_md->m_isDie) return false;
  const int hour = TimeUnit::getHour();
  return hour >= m.m_showTimeLimiteUp && hour <= m.m_showTimeLimiteDown;
}

// Ties the monster to its record in the map's state and decides whether it lives. It joins the
// window list before the record is looked up, so that list can hold monsters destroyed further
// down.
void MapScript::OnMonsterStart(Monster& m) {
  if (hasHourWindow(m)) {
    m_showLimiteByTimeMonster.push_back(&m);
    if (!checkMonsterShow(m)) m.gameObject()->setActive(false);
  }
  std::shared_ptr<MonsterData> saved = m_mapData ? m_mapData->getMonsterData(m) : nullptr;
  // With no record yet, the monster's own becomes the map's. Both hold the same object, so a later
  // death shows in the map state without copying.
  if (!saved) {
    if (!m.m_md) m.m_md = std::make_shared<MonsterData>();
    mMonsters.push_back(&m);
    if (m_mapData) m_mapData->m_monsterData.push_back(m.m_md);
    return;
  }
  m.m_md = saved;
  if (saved->m_isDie) {
    // Fractions of a second are cut off: with a delay of 60, a monster dead for 59.9 seconds
    // counts 59 and stays dead, and at 60 it returns.
    const double elapsed = std::trunc(engine::wall_clock::unixSeconds() - saved->m_dieTime);
    // Only the object goes; the record keeps its death, so the next visit runs the same test
    // again.
    if (saved->m_flushDelta <= 0 || elapsed < saved->m_flushDelta) {
      engine::destroy(m.gameObject());
      return;
    }
    saved->m_isDie = false;
    saved->m_dieTime = 0;
    if (hasHourWindow(m) && !checkMonsterShow(m)) m.gameObject()->setActive(false);
  }
  mMonsters.push_back(&m);
}

// Records the death in the data that OnMonsterStart reads on a later visit, then leaves a corpse
// and starts the death cutscene if there is one.
void MapScript::OnMonsterDie(Monster& m, const std::optional<std::string>& phrase) {
  // References whose monster is already gone are swept out along with this one.
  std::erase_if(mMonsters, [&m](const engine::Ref<Monster>& r) { return !r || r.get() == &m; });
  if (!m.m_md) m.m_md = std::make_shared<MonsterData>();
  m.m_md->m_isDie = true;
  m.m_md->m_dieTime = engine::wall_clock::unixSeconds();
  PlayerData::addKillNum(m.m_monsternamekey, 1);
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_PlayerDataChanged,
                                   vorn::DataBundle::getDefaultBundle()->setValue("type", 6)->setValue("name", m.m_monsterName));
  makeCorpse(m, phrase);
  if (m.DiedCinema >= 0) {
    if (GameControl* control = GameControl::s_Instance()) control->showCinema(m.DiedCinema);
  }
}

// The corpse is a separate object under the map root, so it does not depend on the monster's
// object staying alive. Skeleton, speech bubble and loot are each added only when the monster has
// them.
void MapScript::makeCorpse(Monster& m, const std::optional<std::string>& phrase) {
  engine::GameObject* corpse = scene().createObject("collectItem", gameObject());
  corpse->transform().setPosition(positionOf(m));
  corpse->transform().setLocalRotation(m.transform().rotation());
  corpse->transform().setLocalScale(m.transform().localScale());
  if (engine::SkeletonAnimation* living = m.m_spineAnimation.get(); living && living->valid()) {
    auto* body = corpse->addComponent<engine::SkeletonAnimation>();
    body->setSkeleton(living->dataPtr());
    body->sortingLayer = living->sortingLayer;
    body->orderInLayer = -2;
    body->initialize();
    // The death animation plays once, without looping, so the body stays in its last pose.
    body->state().setAnimation(0, m.m_animationDie, false);
    body->state().onEvent.add([](engine::TrackEntry&, const engine::SkeletonEvent& e) {
      if (e.name() == "playsound") AudioManager::playAudio(e.stringValue);
    });
  }
  if (phrase) {
    if (engine::GameObject* bubble = engine::instantiate("Prefabs/talkOverHead", corpse)) {
      bubble->transform().setLocalPosition({0, 0});
      if (auto* talk = bubble->getComponent<TalkOverHead>()) talk->showText(*phrase, 3, false);
    }
  }
  if (!m.m_collectMaterialIdx.empty()) {
    engine::GameObject* pickupIcon = nullptr;
    // Two children get the same sprite, but only the first, spriteRender, becomes the loot's point
    // icon.
    for (const char* name : {"spriteRender", "showPickupObj"}) {
      engine::GameObject* child = scene().createObject(name, corpse);
      auto* sprite = child->addComponent<engine::SpriteRenderer>();
      sprite->setSprite(kPickupSprite);
      sprite->sortingLayer = "top";
      if (!pickupIcon) pickupIcon = child;
    }
    // Raised before use, so the loot gets a number above the highest so far: from 41 it becomes
    // 42.
    ++m_maxuuid;
    auto* loot = corpse->addComponent<CollectArea>();
    loot->setDynamic();
    loot->m_collectMaterialIdx = m.m_collectMaterialIdx;
    loot->m_collectMaterialNum = m.m_collectMaterialNum;
    loot->m_Render = corpse;
    loot->m_activedDistance = 1;
    loot->m_flushDelta = -1;
    loot->m_collectNeedTime = 0;
    loot->m_pointIcon = pickupIcon;
    loot->m_uuid = m_maxuuid;
  }
  // Sent last, when all components and children exist; one added afterwards would miss its map
  // reference.
  corpse->broadcastMessage("setMapScript", engine::Ref<MapScript>(this));
}

// Acts only when the wanted state differs from the current one, so showIn is not repeated for a
// monster already active. A dead monster with a window counts as not to be shown.
void MapScript::updateTimeLimiteMonsterShow() {
  for (const engine::Ref<Monster>& ref : m_showLimiteByTimeMonster) {
    Monster* m = ref.get();
    // Monsters destroyed since they were listed leave empty references behind.
    if (!m) continue;
    const bool show = checkMonsterShow(*m);
    const bool active = m->gameObject()->activeSelf();
    if (show && !active) {
      m->gameObject()->setActive(true);
      m->showIn();
    } else if (!show && active) {
      m->showOut();
    }
  }
}

// Finds the closest active monster with a clear line from the target, or null. The limit shrinks
// with each hit: with a limit of 10 and clear monsters at 7, 9 and 4, it takes 7, skips 9 and ends
// with 4.
Monster* MapScript::getNearestMonsterToTarget(engine::Vec2 target, float maxdis) const {
  Monster* nearest = nullptr;
  engine::PhysicsWorld* physics = engine::PhysicsWorld::find();
  for (const engine::Ref<Monster>& ref : mMonsters) {
    Monster* m = ref.get();
    if (!m || !m->gameObject()->activeInHierarchy()) continue;
    const engine::Vec2 toMonster = positionOf(*m) - target;
    const float d = engine::length(toMonster);
    // A monster exactly at the limit is left out, and of two at equal distance the first in the
    // list wins. Testing this first also spares a ray for those too far away.
    if (d >= maxdis) continue;
    // The direction is divided by d, so a monster standing right on the target skips the ray and
    // counts as visible. Without a physics world nothing blocks.
    const bool blocked = physics && d > 0 &&
                         physics->raycast(target, toMonster / d, d, {static_cast<uint32_t>(mMapMask), true});
    if (blocked) continue;
    nearest = m;
    maxdis = d;
  }
  return nearest;
}

// A teammate is chosen only when strictly closer than the player: at 3 against 5 the teammate is
// the target, at 5 against 5 the player. Without a player any teammate found is taken; with
// neither, the result is a default position, not a sign that there is no target.
engine::Vec2 MapScript::getMonsterAttackTarget(engine::Vec2 monsterPosition) const {
  const engine::GameObject* role = m_PlayerRole.get();
  const engine::Vec2 player = role ? role->transform().position() : engine::Vec2{};
  if (const engine::GameObject* mate = TeammateManager::getNearestTeammateToTaregt(monsterPosition)) {
    const engine::Vec2 at = mate->transform().position();
    if (!role || engine::distance(monsterPosition, at) < engine::distance(monsterPosition, player)) return at;
  }
  return player;
}

float MapScript::getMonsterAttackTrgetDistance(engine::Vec2 monsterPosition) const {
  return engine::distance(monsterPosition, getMonsterAttackTarget(monsterPosition));
}
