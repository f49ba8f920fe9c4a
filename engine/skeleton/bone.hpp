#pragma once
// One bone of a skeleton instance: its local pose (what animations write) and its world
// transform in the skeleton's frame (what drawing and game code read).
#include "engine/core/math.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace engine {

class Bone {
 public:
  explicit Bone(const BoneData& data) : data_(&data) { setToSetupPose(); }

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  int parent() const { return data_->parent; }

  // Local pose, relative to the parent bone. Rotation in degrees, counter-clockwise.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  void setToSetupPose();

  // World transform, valid after Skeleton::updateWorldTransform.
  Vec2 worldPosition() const { return {worldX_, worldY_}; }
  float worldRotation() const;  // degrees of the bone's x axis
  Vec2 worldScale() const;
  Vec2 localToWorld(Vec2 local) const { return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_}; }

  // Composes the local pose with the parent's world transform (or the skeleton's root frame).
  void updateWorldTransform(float pa, float pb, float pc, float pd, float px, float py);
  void worldMatrix(float& a, float& b, float& c, float& d) const { a = a_; b = b_; c = c_; d = d_; }

 private:
  const BoneData* data_;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

}  // namespace engine
