#pragma once
// One talk entry of a cinema frame: a spoken line, or a choice of two or more options.
#include <string>
#include <vector>

namespace vorn::Common {

class TalkMsg {
 public:
  int m_id = 0;
  std::string m_name;  // the speaker; "zhujue" is the player's character
  std::string m_icon;  // portrait
  std::vector<std::string> m_content;
  std::vector<int> m_toFrameIdx{0};
  std::vector<int> m_requestGoodReputation;
  std::vector<int> m_requestBadReputation;
  int m_compeletTaskIdx = -1;
  int receiveTaskIdx = -1;
};

}  // namespace vorn::Common
