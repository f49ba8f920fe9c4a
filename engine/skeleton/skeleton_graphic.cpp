/*
 * Shows an animated skeleton as a UI graphic, centred in its frame and tinted by the graphic's
 * colour. Data, skeleton and state are created together in awake, so a null skeleton_ means there
 * is nothing to update or draw.
 */
#include "engine/skeleton/skeleton_graphic.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_json.hpp"

namespace engine {

void SkeletonGraphic::reflect(Fields<SkeletonGraphic>& f) {
  f.inherit<ui::Graphic>()
      .add("skeletonData", &SkeletonGraphic::skeletonData)
      .add("animationName", &SkeletonGraphic::animationName)
      .add("loop", &SkeletonGraphic::loop)
      .add("timeScale", &SkeletonGraphic::timeScale);
}

void SkeletonGraphic::awake() {
  if (skeletonData.empty()) return;
  data_ = loadSkeletonData(skeletonData);
  if (!data_) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<AnimationState>(data_);
  drawCache_.reset(*data_);
  if (!animationName.empty()) state_->setAnimation(0, animationName, loop);
  // Posed here so that a draw before the first update shows the animation's start.
  state_->apply(*skeleton_);
  skeleton_->updateWorldTransform();
}

void SkeletonGraphic::update() {
  if (!skeleton_) return;
  state_->update(Time::deltaTime() * timeScale);
  state_->apply(*skeleton_);
  skeleton_->updateWorldTransform();
}

void SkeletonGraphic::draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) {
  if (!skeleton_) return;
  // Skeleton units to the screen: x along the frame's right, y against its down, from the centre.
  const Vec2 centre = frame.at({frame.size.x / 2, frame.size.y / 2});
  // The frame's size sets only the centre and does not scale the skeleton. With centre (100, 50),
  // right (1, 0) and down (0, 1), skeleton point (10, 20) lands at (110, 30).
  const Affine toScreen{frame.right.x, frame.right.y, -frame.down.x, -frame.down.y, centre.x, centre.y};
  drawSkeleton(renderer, *skeleton_, drawCache_, toScreen, drawColor(groupAlpha));
}

ENGINE_COMPONENT(SkeletonGraphic)

}  // namespace engine
