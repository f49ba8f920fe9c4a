// A placeholder until the HUD's own work lands.
#include "screens/hud/min_map/min_map.hpp"

void minMap::showMinMap(MapScript*, engine::Vec2, float) {}
