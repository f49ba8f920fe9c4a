#pragma once
// The darkness facade. Declared here only as far as the game controller calls it; the light's
// own code defines it.
#include <string>

namespace engine {
class GameObject;
}

class LightManager {
 public:
  // Declared ahead for the game controller's start of play, map changes and light points;
  // defined by its owner.
  static void init();
  static void closeDarekEft();
  static void resumeDarkEft();
  static void addLightPoing(engine::GameObject* target, int range);
  static void removeLightPoing(const engine::GameObject* target);
  static void removeLighPoingById(const std::string& frie);
};
