/*
 * Counts the loaded time of an uncollected point and flips its record between available and
 * collected.
 */
#include "world/maps/collect_data.hpp"

#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"

void CollectData::update() {
  if (!m_isCollected) m_existTimeCount += engine::Time::deltaTime();
}

// The last collect time and the leftover lists are kept.
void CollectData::reset() {
  m_isCollected = false;
  m_existTimeCount = 0;
}

void CollectData::Collected() {
  m_isCollected = true;
  m_lastCollectedTime = engine::wall_clock::unixSeconds();
}
