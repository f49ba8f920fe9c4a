#pragma once
// A skeleton drawn by the UI inside its object's rectangle, among the other graphics of its
// canvas: the skeleton's origin sits at the rectangle's centre and one skeleton unit is one UI
// pixel, y up. It plays its animation on track 0 by the scaled frame time. The screens use it
// for animated layers over their pictures (the world map's drifting clouds).
#include <memory>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_drawing.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class SkeletonGraphic : public ui::Graphic {
 public:
  std::string skeletonData;   // resource path
  std::string animationName;  // played on track 0 from the start
  bool loop = true;
  float timeScale = 1;

  bool valid() const { return skeleton_ != nullptr; }
  AnimationState* state() { return state_.get(); }
  const Skeleton* skeleton() const { return skeleton_.get(); }

  void draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) override;

  static void reflect(Fields<SkeletonGraphic>& f);

 protected:
  void awake() override;
  void update() override;

 private:
  SkeletonDataPtr data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  SkeletonDrawCache drawCache_;
};

}  // namespace engine
