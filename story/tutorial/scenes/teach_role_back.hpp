#pragma once
// The player thrown back by the blast, or posed, in the closing scene: when its object comes on
// it plays the blast's sound (isPlayAudio), or only a body animation (isSchangeAnim), or turns
// the player, pushes him to m_tarPos in 1 s with the body animation once and the legs stepping
// back, and stands the legs still at the end.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

class teachRoleBack : public engine::Component {
 public:
  engine::Vec2 m_tarPos{};
  float m_rotate = 0;  // z angle, degrees
  std::string m_NnimName;
  bool isSchangeAnim = false;
  bool isPlayAudio = false;

  static constexpr float kPushSeconds = 1;
  static constexpr const char* kBlastSound = "au_BombSound";

  static void reflect(engine::Fields<teachRoleBack>& f);

 protected:
  void onEnable() override;
};
