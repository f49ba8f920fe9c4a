// Stand-ins for what the story hand-offs call of a companion's record, which nobody writes yet
// (the companions). They are weak: the real definitions replace them at link time. Each answers
// as a companion without a history would. Delete them when the companions' code lands.
#include "combat/teammates/teammate_data.hpp"

[[gnu::weak]] int TeammateData::getLastGetRewaedDay() { return 0; }
[[gnu::weak]] void TeammateData::setLastGetRewardDay(int) {}
[[gnu::weak]] int TeammateData::getCurHp() { return m_baseHp; }
[[gnu::weak]] int TeammateData::getCurPower() { return 0; }
[[gnu::weak]] void TeammateData::addLikabilityLevel() {}
[[gnu::weak]] void TeammateData::OnFrameChoose(int, int) {}
