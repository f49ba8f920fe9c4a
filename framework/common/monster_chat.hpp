#pragma once
// The lines one kind of monster says; the chances are percent.
#include <string>
#include <vector>

namespace vorn::Common {

class monsterChat {
 public:
  std::string name;
  std::vector<std::string> zhuijiMsg;
  int zhuijiGl = 0;
  std::vector<std::string> leaveMsg;
  int leaveGl = 0;
  std::vector<std::string> attackMsg;
  int attackGl = 0;
  std::vector<std::string> hurtMsg;
  int hurtGl = 0;
  std::vector<std::string> diedMsg;
  int diedGl = 0;
};

}  // namespace vorn::Common
