#pragma once
// The weather picture over the play area. Declared here only as far as the HUD and the map root
// use it; the weather's own code defines it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class WeatherManager : public engine::Component {
 public:
  // Declared ahead for the HUD's weather listener and the map root; defined by its owner.
  // The scene's weather picture, or null.
  static WeatherManager* _Instance();
  static inline engine::Ref<WeatherManager> instance;
  // Switches the picture to the effect named by the prefix ("ran_" rain, "fog_" fog).
  void changeWeather(const std::string& name);
  void isShowWeather(bool isShow);
};
