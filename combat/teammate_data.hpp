#pragma once
// A companion's own record on its object: what it talks about, when it last gave a gift, its
// state. Declared ahead for the story hand-offs (companion talk, task triggers on companions);
// defined by its owner, the companions' code, which replaces this file.
#include <vector>

#include "engine/core/component.hpp"

class TeammateData : public engine::Component {
 public:
  struct rewardMaterial {
    int rewardMatIdx = -1;
    int rewardMatNum = 0;
  };

  // Declared ahead for the story hand-offs; defined by its owner.
  int m_RewardChatCinemaId = -1;
  int m_noRewardChatCinemaId = -1;
  int m_onTaskChatCinemaId = -1;
  int m_beginTalkByTaskId = -1;
  int m_endTalkByTaskId = -1;
  std::vector<rewardMaterial> m_rewardItem;
  int m_baseHp = 0;
  int getLastGetRewaedDay();
  void setLastGetRewardDay(int day);
  int getCurHp();
  int getCurPower();
  void addLikabilityLevel();
  void OnFrameChoose(int cinemaIdx, int frameIdx);
};
