#pragma once
// The weather picture over the play area. Declared here only as far as the HUD uses it; the
// weather's own code defines it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class WeatherManager : public engine::Component {
 public:
  // Declared ahead for the HUD's weather listener; defined by its owner.
  // The scene's weather picture, or null.
  static WeatherManager* _Instance();
  // Switches the picture to the effect named by the prefix ("ran_" rain, "fog_" fog).
  void changeWeather(const std::string& name);
// The weather's picture over the play area. Declared here only as far as the map root uses it;
// the weather code defines it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class WeatherManager : public engine::Component {
 public:
  // Declared ahead for the map root, which hides the weather in the safe room; defined by its owner.
  static inline engine::Ref<WeatherManager> instance;
  void isShowWeather(bool isShow);
};
