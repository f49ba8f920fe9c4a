#pragma once
#include <string>
#include <vector>

#include "framework/common/talk_msg.hpp"

enum Cinema_FrameEvent {
  Cinema_FrameEvent_none = -1,
  Cinema_FrameEvent_showShop = 0,
  Cinema_FrameEvent_showTeammate = 1,
  Cinema_FrameEvent_takeTeamer = 2,
  Cinema_FrameEvent_max = 3,
};

namespace vorn::Common {

class CinemaFrame {
 public:
  int m_Id = 0;
  int m_Goodreputation = 0;
  int m_Badreputation = 0;
  int m_removeItemIdx = -1;
  int m_removeItemNum = 0;  // below 0 taken, above 0 given
  int m_getItemIdx = -1;
  int m_getItemIdxNum = 0;
  int m_eventId = -1;  // a Cinema_FrameEvent
  std::string m_des;
  std::vector<TalkMsg> m_talks;

  // Inserts a default talk entry at idx (clamped to the list) and renumbers the entries.
  void addMsg(int idx);
  void removeMsg(int idx);
};

}  // namespace vorn::Common
