#pragma once
// A skeleton in the scene: loads its data by resource path, plays its AnimationState each frame
// by Time::deltaTime times its own timeScale, and poses the skeleton in its object's frame.
//
//   auto* anim = object->addComponent<engine::SkeletonAnimation>();
//   anim->setSkeleton("Spine/wolf/wolf");
//   anim->state().setAnimation(0, "walk", true);
//   anim->state().onEvent.add([](engine::TrackEntry&, const engine::SkeletonEvent& e) { ... e.stringValue ... });
//   engine::Vec2 mouth = anim->boneWorldPosition("head");
//
// Drawing is asked for by the world renderer (draw), which owns cameras and sorting.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/world_drawable.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_drawing.hpp"

namespace engine {

class SkeletonAnimation : public Component, public WorldDrawable {
 public:
  // Fields set by prefabs and maps.
  std::string skeletonData;   // resource path, e.g. "Spine/wolf/wolf"
  std::string initialSkin;    // empty: the default skin
  std::string animationName;  // played on track 0 when the skeleton is (re)initialised
  bool loop = true;
  float timeScale = 1;
  std::string sortingLayer = "Default";
  int orderInLayer = 0;

  static void reflect(Fields<SkeletonAnimation>& f);

  // Loads the data at the path (or uses the given data) and initialises; false when it cannot
  // be loaded (logged), leaving the component without a skeleton.
  bool setSkeleton(std::string_view resourcePath);
  void setSkeleton(SkeletonDataPtr data);
  // Back to a fresh state: setup pose, no tracks (nobody is told), the initial skin and
  // animation. Listeners added to the state stay.
  void initialize();
  bool valid() const { return skeleton_ != nullptr; }

  // Valid once a skeleton is set (valid()); the state stays the same object from then on.
  Skeleton& skeleton() { return *skeleton_; }
  AnimationState& state() { return *state_; }
  const SkeletonData& data() const { return *data_; }
  const SkeletonDataPtr& dataPtr() const { return data_; }

  // Bones in world space (through the object's transform); nullopt when there is no such bone.
  std::optional<Vec2> boneWorldPosition(std::string_view bone) const;
  // Degrees of the bone's x axis in the world.
  std::optional<float> boneWorldRotation(std::string_view bone) const;
  // Alpha of the whole skeleton (what fades it in and out).
  float alpha() const { return skeleton_ ? skeleton_->color.a : 1; }
  void setAlpha(float a);

  // Advances and poses at once (update does this every frame).
  void advance(float dt);
  // Draws every slot in draw order; worldToScreen maps world units to screen pixels (y down).
  void draw(Renderer& renderer, const Affine& worldToScreen);

  // On the world's draw list while enabled.
  const std::string& drawSortingLayer() const override { return sortingLayer; }
  int drawSortingOrder() const override { return orderInLayer; }
  float drawSortHeight() const override;
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

 private:
  void loadNamedData();
  void pose();

  SkeletonDataPtr data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  SkeletonDrawCache drawCache_;
  std::string loadedPath_;
};

}  // namespace engine
