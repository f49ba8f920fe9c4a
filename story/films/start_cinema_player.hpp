#pragma once
// A skeleton that plays one animation of an opening cut-scene and removes its own object as
// soon as an animation of it completes.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

class StartCinemaPlayer : public engine::Component {
 public:
  // The skeleton to watch; by default the one on the same object.
  engine::Ref<engine::SkeletonAnimation> m_skele;

  static void reflect(engine::Fields<StartCinemaPlayer>& f);

 protected:
  void start() override;
};
