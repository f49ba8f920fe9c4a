#pragma once
// The darkness as the rest of the game sees it: its strength by the game hour, light items for
// light points, and a switch that closes it altogether (indoors, at home, in cut-scenes). While
// it is closed nothing but the tutorial's operations (ending in "Byteach") changes it, so the
// lights listed when it closed are the ones it reopens with. Every operation does nothing when
// the scene has no darkness pass.
//
//   LightManager::closeDarekEft();      // entering a house
//   LightManager::resumeDarkEft();      // back out: the night as the hour says
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/light/dark_effect.hpp"

class LightManager {
 public:
  static inline std::unique_ptr<LightManager> Instance;
  // The scene's darkness pass; looked for again when the one found is gone.
  engine::Ref<DarkEffect> m_darkEffect;
  // Night strength out of 255.
  static inline float mDarkAlpha = 190;
  static inline bool isCloseEft = false;

  static constexpr int kDayFromHour = 6;
  static constexpr int kNightFromHour = 18;

  static void init();
  static void closeDarekEft();
  static void resumeDarkEft();
  // No darkness from 06:00 to 17:59, else mDarkAlpha / 255.
  static void setDarkEftByTime();
  static void setDarkColor(float c_r, float c_g, float c_b, float c_a);
  static bool haseContain(const engine::GameObject* trans);
  static void addLightPoing(engine::GameObject* target, int range);
  static void removeLightPoing(const engine::GameObject* target);
  static void removeLighPoingById(const std::string& frie);

  // The tutorial's light lesson drives the pass itself: these ignore the closed switch.
  static void clearByteach();
  static void removeLightPoingByteach(const engine::GameObject* target);
  static void setDarkColorByteach(float c_r, float c_g, float c_b, float c_a);
  static void addLightPoingByteach(engine::GameObject* target, int range);

  // A light point that goes away (switched off, unloaded with its map) takes its hole with it,
  // closed or not: the closed switch keeps lights that may come back, not lights that cannot.
  static void dropLightPoing(const engine::GameObject* target);

  // The instance's pass, found again when the one it had is gone; null without an instance or
  // without a pass in the scene.
  static DarkEffect* pass();
  // Forgets the instance and reopens the switch (a fresh start of the process, in tests).
  static void reset();
};
