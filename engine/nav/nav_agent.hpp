#pragma once
// Walks its object over the current NavSurface: set a destination (with an optional callback
// told whether it arrived), stop, ask whether it has a path. The object's world position moves
// in update, by Time::deltaTime, so a paused game holds every walker.
//
// The callback runs from a later update, never inside setDestination: true on arrival, false
// when the way ends short of the destination (it cannot be reached) or when no way was found
// at all. stop() and a new destination drop the old callback without calling it.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/nav/path_follower.hpp"

namespace engine {

class NavAgent : public Component {
 public:
  using Callback = PathFollower::Callback;

  float maxSpeed = 1;
  // Over this distance before the end the agent slows down; 0 walks at full speed to the end.
  float slowingDistance = 0.5f;
  float stoppingDistance = 0.02f;

  static void reflect(Fields<NavAgent>& f);

  // False when no way leads towards goal (no surface, start or goal too far off the mesh); the
  // callback then hears false at the next update. A goal that cannot be reached but is near the
  // mesh gives a way to the closest reachable point, and true here.
  bool setDestination(Vec2 goal, Callback callback = nullptr);
  void stop();
  bool hasPath() const { return follower_.hasPath(); }
  Vec2 destination() const { return follower_.destination(); }
  float remainingDistance() const;
  Vec2 velocity() const { return follower_.velocity(); }
  // Corners of the current way, for debug drawing.
  const std::vector<Vec2>& corners() const { return follower_.corners(); }

 protected:
  void update() override;
  void onDisable() override;

 private:
  PathFollower follower_;
};

}  // namespace engine
