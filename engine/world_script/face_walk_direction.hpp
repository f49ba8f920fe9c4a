#pragma once
// Turns a walker so that its up axis points where its NavAgent walks (characters are drawn
// facing up), easing round at turnSpeed degrees per second.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace engine {

class FaceWalkDirection : public Component {
 public:
  float turnSpeed = 540;

  static void reflect(Fields<FaceWalkDirection>& f) { f.add("turnSpeed", &FaceWalkDirection::turnSpeed); }

 protected:
  void lateUpdate() override;
};

}  // namespace engine
