#pragma once
// The weather picture over the play area. Declared here only as far as the HUD uses it; the
// weather's own code defines it.
#include <string>

#include "engine/core/component.hpp"

class WeatherManager : public engine::Component {
 public:
  // Declared ahead for the HUD's weather listener; defined by its owner.
  // The scene's weather picture, or null.
  static WeatherManager* _Instance();
  // Switches the picture to the effect named by the prefix ("ran_" rain, "fog_" fog).
  void changeWeather(const std::string& name);
};
