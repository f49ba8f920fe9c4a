#pragma once
// The saved state of one collect point or collect group. Declared ahead for the collect points;
// defined by its owner, the maps code (with its stored form in the map state file), which
// replaces this file.
#include <vector>

#include "engine/core/wall_clock.hpp"

class CollectData {
 public:
  double m_lastCollectedTime = 0;
  float m_existTime = 1e9f;
  float m_existTimeCount = 0;
  bool m_isCollected = false;
  int m_maxNum = -1;
  int m_curNum = -1;
  int m_uuid = -1;
  // Declared ahead for the pick list's leftovers, which must outlive a visit (stored with the
  // record; absent in older files): the yield left on the point, item ids and counts by
  // position; empty while the point offers its full yield.
  std::vector<int> m_leftMaterialIdx;
  std::vector<int> m_leftMaterialNum;

  void update(float dt) {
    if (!m_isCollected) m_existTimeCount += dt;
  }
  void reset() {
    m_isCollected = false;
    m_existTimeCount = 0;
  }
  void Collected() {
    m_isCollected = true;
    m_lastCollectedTime = engine::wall_clock::unixNow();
  }
};
