#pragma once
// Plays a character's walk while its navigation agent moves it and its stand-by once it stops:
// the people that cut-scenes walk about (the sailor, the merchant) carry it beside their
// NavAgent and SkeletonAnimation, and turn to where they walk with FaceWalkDirection.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class WalkAnimation : public engine::Component {
 public:
  std::string m_walkAnimation = "walk";
  std::string m_standAnimation = "standby";

  static void reflect(engine::Fields<WalkAnimation>& f) {
    f.add("m_walkAnimation", &WalkAnimation::m_walkAnimation).add("m_standAnimation", &WalkAnimation::m_standAnimation);
  }

 protected:
  void update() override;

 private:
  bool m_walking = false;
};
