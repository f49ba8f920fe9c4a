#include "engine/skeleton/skeleton_animation.hpp"

#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_json.hpp"

namespace engine {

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
  skeletonData = std::string(resourcePath);
  loadedPath_ = skeletonData;
  if (!data) {
    data_.reset();
    skeleton_.reset();
    return false;
  }
  setSkeleton(std::move(data));
  return true;
}

void SkeletonAnimation::setSkeleton(SkeletonDataPtr data) {
  data_ = std::move(data);
  textures_.assign(data_->attachments.size(), kNoTexture);
  // The state object stays for the component's life, so listeners survive a change of data
  // (even one made from inside a callback).
  if (state_) state_->setData(data_); else state_ = std::make_unique<AnimationState>(data_);
  initialize();
}

void SkeletonAnimation::initialize() {
  if (!data_) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  if (!initialSkin.empty() && !skeleton_->setSkin(initialSkin))
    log::warning("skeleton ", data_->name, " has no skin \"", initialSkin, "\"");
  state_->reset();
  if (!animationName.empty()) state_->setAnimation(0, animationName, loop);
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
  Vec2 axis = transform().localToWorld().applyVector(rotated({1, 0}, b->worldRotation()));
  return std::atan2(axis.y, axis.x) * kRad2Deg;
}

void SkeletonAnimation::setAlpha(float a) {
  if (skeleton_) skeleton_->color.a = a;
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& worldToScreen) {
  if (!skeleton_ || skeleton_->color.a <= 0) return;
  const Affine toScreen = worldToScreen * transform().localToWorld();
  static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int slotIndex : skeleton_->drawOrder()) {
    const Slot& slot = skeleton_->slots()[slotIndex];
    std::array<Vec2, 4> corners;
    Color color;
    if (!skeleton_->regionQuad(slot, corners, color) || color.a <= 0) continue;
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = toScreen.apply(corners[i]);
    TextureId& texture = textures_[slot.attachment->index];
    if (texture == kNoTexture) {
      const std::string& folder = data_->imageFolder;
      texture = textures::find(folder.empty() ? slot.attachment->path : folder + "/" + slot.attachment->path);
    }
    if (textures::info(texture).missing) {
      // Screen corners run bottom-left, bottom-right, top-right, top-left.
      Vec2 right = screen[2] - screen[3], down = screen[0] - screen[3];
      float w = length(right), h = length(down);
      if (w > 0 && h > 0) renderer.drawPlaceholder({screen[3], right / w, down / h, {w, h}}, slot.attachment->path);
      continue;
    }
    mesh_.clear();
    mesh_.addQuad(screen, kUvs, color);
    renderer.drawTriangles(texture, mesh_.vertices, mesh_.indices);
  }
}

ENGINE_COMPONENT(SkeletonAnimation)

void SkeletonAnimation::onEnable() { WorldDrawList::join(*this); }
void SkeletonAnimation::onDisable() { WorldDrawList::leave(*this); }

float SkeletonAnimation::drawSortHeight() const { return transform().position().y; }

void SkeletonAnimation::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (valid()) draw(renderer, worldToScreen);
}

}  // namespace engine
