#pragma once
// A collect group: of the collect points on its direct children it shows only m_maxNum at a
// time, picked at random, and picks a fresh set only when the map starts after its refresh
// delay has run out (counted from the first collect of a full set). Before that, the points
// shown and not yet collected come back as they were. As a distance trigger it only shows and
// hides its pointer icon.
#include <memory>

#include "engine/core/fields.hpp"
#include "engine/core/routine.hpp"
#include "world/triggers/role_diatnce_with_flag_event.hpp"

class CollectData;

class collectPawn : public RoleDiatnceWithFlagEvent {
 public:
  int m_uuid = -1;
  float m_flushDelta = 0;  // refresh delay in Unix seconds
  int m_maxNum = 0;        // points shown at a time
  std::shared_ptr<CollectData> m_runTimeData;

  int CurNum() const { return m_curNum; }
  // Also keeps the record's count.
  void CurNum(int n);

  static void reflect(engine::Fields<collectPawn>& f);

 protected:
  void start() override;

 private:
  engine::Routine showPoints();

  int m_curNum = 0;
};
