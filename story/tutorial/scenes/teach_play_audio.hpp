#pragma once
// A growl in the dark: when its object comes on, the creature's attack sound plays once.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class teachPlayAudio : public engine::Component {
 public:
  static constexpr const char* kSound = "au_GreysAttack";

  static void reflect(engine::Fields<teachPlayAudio>&) {}

 protected:
  void onEnable() override;
};
