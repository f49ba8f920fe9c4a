/*
 * Ties a group of collect points to a CollectData record, found by m_uuid, and decides which of
 * them show. start() takes the counts from that record, or fills a new one from the scene's
 * values, then hands over to showPoints(), which hides the points and either draws a new set or
 * restores the old one. The count lives both here and in the record, so changes go through
 * CurNum(int).
 */
#include "world/collect/collect_pawn.hpp"

#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/wall_clock.hpp"
#include "world/collect/collect_area.hpp"
#include "world/maps/collect_data.hpp"
#include "world/maps/map_script.hpp"

void collectPawn::reflect(engine::Fields<collectPawn>& f) {
  f.inherit<RoleDiatnceWithFlagEvent>()
      .add("m_uuid", &collectPawn::m_uuid)
      .add("m_flushDelta", &collectPawn::m_flushDelta)
      .add("m_maxNum", &collectPawn::m_maxNum);
}

void collectPawn::CurNum(int n) {
  m_curNum = n;
  if (m_runTimeData) m_runTimeData->m_curNum = n;
}

void collectPawn::start() {
  MapScript* root = m_mapLogic ? m_mapLogic.get() : BaseScript::s_sceneMap.get();
  m_runTimeData = root ? root->findCollectDataByUUID(m_uuid) : nullptr;
  if (m_runTimeData) {
    m_maxNum = m_runTimeData->m_maxNum;
    m_curNum = m_runTimeData->m_curNum;
  } else {
    m_runTimeData = root ? root->createCollectData() : std::make_shared<CollectData>();
    m_runTimeData->m_uuid = m_uuid;
    m_runTimeData->m_maxNum = m_maxNum;
    m_runTimeData->m_curNum = m_curNum;
  }
  startCoroutine(showPoints());
}

engine::Routine collectPawn::showPoints() {
  co_await engine::nextFrame();  // every point of the group has run its start step
  std::vector<CollectArea*> candidates;
  for (size_t i = 0; i < gameObject()->childCount(); ++i)
    if (auto* point = gameObject()->child(i)->getComponent<CollectArea>()) {
      point->hide();
      candidates.push_back(point);
    }
  auto pick = [&candidates] {
    const int at = engine::random::range(0, static_cast<int>(candidates.size()) - 1);
    CollectArea* picked = candidates[static_cast<size_t>(at)];
    candidates.erase(candidates.begin() + at);
    return picked;
  };
  const double now = engine::wall_clock::unixSeconds();
  // The subtraction is done in double: near present Unix times a float moves in steps of 128
  // seconds.
  const float elapsed = static_cast<float>(now - m_runTimeData->m_lastCollectedTime);
  if (elapsed >= m_flushDelta && m_curNum != m_maxNum) {
    CurNum(0);
    while (m_curNum < m_maxNum && !candidates.empty()) {
      pick()->initColect();
      CurNum(m_curNum + 1);
      m_runTimeData->m_lastCollectedTime = now;
    }
    // With 5 points and m_maxNum 3, the 2 left over are marked collected, so a later restore
    // passes over them.
    for (CollectArea* rest : candidates)
      if (rest->m_runTimeData) rest->m_runTimeData->Collected();
    co_return;
  }
  for (CollectArea* point : candidates)
    if (point->m_runTimeData && !point->m_runTimeData->m_isCollected) engine::log::error("出现了吗", point->gameObject()->name());
  int counted = 0;
  while (m_curNum > 0 && counted < m_curNum && !candidates.empty()) {
    CollectArea* picked = pick();
    // A collected point is already out of the candidates and is not counted, so the loop simply
    // draws another.
    if (picked->m_runTimeData && picked->m_runTimeData->m_isCollected) continue;
    picked->initColect();
    ++counted;
  }
}

ENGINE_COMPONENT(collectPawn)
