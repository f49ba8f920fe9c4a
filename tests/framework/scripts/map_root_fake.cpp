// The map root as far as the scripted object base meets it: a map that wakes becomes the scene's
// map. The world's own map root is not linked into these tests.
#include "world/maps/map_script.hpp"

void MapScript::awake() { BaseScript::s_sceneMap = this; }
void MapScript::start() {}
void MapScript::onDestroy() {}
