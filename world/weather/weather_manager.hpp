#pragma once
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
