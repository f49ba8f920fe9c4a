// Stand-ins for the calls the map root makes of the camera, monsters and the companion roster,
// whose own code is not written yet. They are weak: the real definitions replace them at link
// time, and so do the tests' fakes. Delete this file once every owner has defined its part.
#include "combat/monster.hpp"
#include "combat/teammate_manager.hpp"
#include "world/camera/mian_camera.hpp"

// The main camera (control).
[[gnu::weak]] void MianCamera::setCameraEdge(float, float, float, float) {}
// Monsters (combat).
[[gnu::weak]] void Monster::showIn() {}
[[gnu::weak]] void Monster::showOut() {}
// The companion roster (companions): no roster, no companion.
[[gnu::weak]] engine::GameObject* TeammateManager::getNearestTeammateToTaregt(engine::Vec2) { return nullptr; }
