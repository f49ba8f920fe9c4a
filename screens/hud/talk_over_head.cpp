// A placeholder until the HUD's own work lands.
#include "screens/hud/talk_over_head.hpp"

void TalkOverHead::showText(const std::string&, float, bool) {}
