#pragma once
// A monster's respawn record, saved with its map: made from the monster's own template values
// the first time the monster starts on the map, the map's record from then on.
#include <string_view>

#include "engine/core/fields.hpp"

class MonsterData {
 public:
  static constexpr std::string_view nrbfClass = "MonsterData";

  int m_uuid = -1;            // the monster's id within its map
  float m_flushDelta = 0;     // respawn delay in seconds; 0 or less: it never comes back
  bool m_isDie = false;
  double m_dieTime = 0;       // Unix time of the death, in seconds

  template <class Members>
  void nrbfMembers(Members& m) {
    m("m_uuid", m_uuid)("m_flushDelta", m_flushDelta)("m_isDie", m_isDie)("m_dieTime", m_dieTime);
  }

  static void reflect(engine::Fields<MonsterData>& f);

  friend bool operator==(const MonsterData&, const MonsterData&) = default;
};
