#pragma once
// The saved state of one collect point or collect group.
#include <string_view>
#include <vector>

#include "engine/nrbf/list_codec.hpp"

class CollectData {
 public:
  static constexpr std::string_view nrbfClass = "CollectData";

  double m_lastCollectedTime = 0;  // Unix time of the last collect (a group: when its refresh delay began)
  float m_existTime = 1e9f;        // set at creation; read by nothing
  float m_existTimeCount = 0;      // seconds the point was loaded and not collected
  bool m_isCollected = false;      // collected, waiting for its refresh
  int m_maxNum = -1;               // a group: how many of its points it shows at a time
  int m_curNum = -1;               // a group: how many are shown and not yet collected
  int m_uuid = -1;                 // the point's or group's id within its map
  // What a pick list left on the point (item ids and counts by position), so that leaving the
  // map does not bring the full yield back; empty while the point offers its full yield. Absent
  // from files written before it existed, which read as empty.
  std::vector<int> m_leftMaterialIdx;
  std::vector<int> m_leftMaterialNum;

  template <class Members>
  void nrbfMembers(Members& m) {
    m("m_lastCollectedTime", m_lastCollectedTime)("m_existTime", m_existTime)("m_existTimeCount", m_existTimeCount);
    m("m_isCollected", m_isCollected)("m_maxNum", m_maxNum)("m_curNum", m_curNum)("m_uuid", m_uuid);
    using engine::nrbf::asList;
    m("m_leftMaterialIdx", asList(m_leftMaterialIdx))("m_leftMaterialNum", asList(m_leftMaterialNum));
  }

  // One frame loaded: the frame time counts unless the point is collected.
  void update();
  // Available again.
  void reset();
  // Collected now (Unix time).
  void Collected();

  friend bool operator==(const CollectData&, const CollectData&) = default;
};
