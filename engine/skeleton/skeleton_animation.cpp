/*
 * Runs a skeleton as a scene component: it loads the data, advances the animation state, poses the
 * bones and draws through the object's transform. Both setSkeleton overloads end in initialize,
 * which builds a new Skeleton but keeps the one AnimationState and its listeners. The presence of
 * skeleton_ decides whether advancing and drawing do anything.
 */
#include "engine/skeleton/skeleton_animation.hpp"

#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_json.hpp"

namespace engine {

// initialSkin, animationName and loop are read only in initialize, while timeScale is read on each
// advance.
void SkeletonAnimation::reflect(Fields<SkeletonAnimation>& f) {
  f.add("skeletonData", &SkeletonAnimation::skeletonData)
      .add("initialSkin", &SkeletonAnimation::initialSkin)
      .add("animationName", &SkeletonAnimation::animationName)
      .add("loop", &SkeletonAnimation::loop)
      .add("timeScale", &SkeletonAnimation::timeScale)
      .add("sortingLayer", &SkeletonAnimation::sortingLayer)
      .add("orderInLayer", &SkeletonAnimation::orderInLayer);
}

bool SkeletonAnimation::setSkeleton(std::string_view resourcePath) {
  SkeletonDataPtr data = loadSkeletonData(resourcePath);
  // The path may be a view of skeletonData itself, as when loadNamedData calls, so it is copied
  // before the assignment and not read afterwards.
  skeletonData = std::string(resourcePath);
  // Recorded even when loading failed, so start does not try the same path again after awake.
  loadedPath_ = skeletonData;
  if (!data) {
    data_.reset();
    skeleton_.reset();
    return false;
  }
  setSkeleton(std::move(data));
  return true;
}

// The data must not be null, since it is dereferenced at once.
void SkeletonAnimation::setSkeleton(SkeletonDataPtr data) {
  data_ = std::move(data);
  drawCache_.reset(*data_);
  // The state object stays for the component's life, so listeners survive a change of data
  // (even one made from inside a callback).
  if (state_) state_->setData(data_); else state_ = std::make_unique<AnimationState>(data_);
  initialize();
}

void SkeletonAnimation::initialize() {
  if (!data_) return;
  // References taken from skeleton() earlier end here, and the tint and attachment colours set on
  // the old instance go with it.
  skeleton_ = std::make_unique<Skeleton>(data_);
  if (!initialSkin.empty() && !skeleton_->setSkin(initialSkin))
    log::warning("skeleton ", data_->name, " has no skin \"", initialSkin, "\"");
  state_->reset();
  if (!animationName.empty()) state_->setAnimation(0, animationName, loop);
  // Posed straight away so that bone queries and drawing work before the first update.
  pose();
}

// Prefab fields are in place by the time a component wakes, so the data can be loaded here;
// code that adds the component and then names the data gets it loaded at start.
void SkeletonAnimation::awake() { loadNamedData(); }

void SkeletonAnimation::start() { loadNamedData(); }

void SkeletonAnimation::loadNamedData() {
  if (!skeletonData.empty() && skeletonData != loadedPath_) setSkeleton(skeletonData);
}

void SkeletonAnimation::update() { advance(Time::deltaTime()); }

void SkeletonAnimation::advance(float dt) {
  if (!skeleton_) return;
  state_->update(dt * timeScale);
  // Tested again because a listener called during the update may have set a path that failed to
  // load, which drops the skeleton.
  if (skeleton_) pose();
}

void SkeletonAnimation::pose() {
  state_->apply(*skeleton_);
  skeleton_->updateWorldTransform();
}

std::optional<Vec2> SkeletonAnimation::boneWorldPosition(std::string_view bone) const {
  const Bone* b = skeleton_ ? static_cast<const Skeleton&>(*skeleton_).findBone(bone) : nullptr;
  if (!b) return std::nullopt;
  return transform().transformPoint(b->worldPosition());
}

std::optional<float> SkeletonAnimation::boneWorldRotation(std::string_view bone) const {
  const Bone* b = skeleton_ ? static_cast<const Skeleton&>(*skeleton_).findBone(bone) : nullptr;
  if (!b) return std::nullopt;
  // Mapping the axis as a vector ignores translation but respects mirroring: a bone at 30 degrees
  // on an object scaled (-1, 1) gives 150.
  Vec2 axis = transform().localToWorld().applyVector(rotated({1, 0}, b->worldRotation()));
  return std::atan2(axis.y, axis.x) * kRad2Deg;
}

void SkeletonAnimation::setAlpha(float a) {
  if (skeleton_) skeleton_->color.a = a;
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& worldToScreen) {
  if (skeleton_) drawSkeleton(renderer, *skeleton_, drawCache_, worldToScreen * transform().localToWorld());
}

ENGINE_COMPONENT(SkeletonAnimation)

void SkeletonAnimation::onEnable() { WorldDrawList::join(*this); }
void SkeletonAnimation::onDisable() { WorldDrawList::leave(*this); }

// Taken from the object's transform alone, so animated bones do not change the sorting.
float SkeletonAnimation::drawSortHeight() const { return transform().position().y; }

void SkeletonAnimation::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (valid()) draw(renderer, worldToScreen);
}

}  // namespace engine
