/*
 * Turns a bone's local pose into a world matrix, and reads rotation and scale back from it.
 */
#include "engine/skeleton/bone.hpp"

#include <cmath>

namespace engine {

void Bone::setToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

float Bone::worldRotation() const { return std::atan2(c_, a_) * kRad2Deg; }

// Lengths of the matrix columns, so a mirrored bone still reports positive scales.
Vec2 Bone::worldScale() const { return {std::sqrt(a_ * a_ + c_ * c_), std::sqrt(b_ * b_ + d_ * d_)}; }

// The parent's values must already be up to date. A rotation of 90 under an identity parent gives
// a = 0, c = 1: the x axis points up.
void Bone::updateWorldTransform(float pa, float pb, float pc, float pd, float px, float py) {
  float r = rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
  a_ = pa * la + pb * lc;
  b_ = pa * lb + pb * ld;
  c_ = pc * la + pd * lc;
  d_ = pc * lb + pd * ld;
  worldX_ = pa * x + pb * y + px;
  worldY_ = pc * x + pd * y + py;
}

}  // namespace engine
