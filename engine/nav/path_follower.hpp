#pragma once
// Walks a point along a path at a top speed, easing in over the last stretch, and says when it
// got there. Pure motion, no scene: the NavAgent component feeds it its object's position.
#include <functional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class PathFollower {
 public:
  // Told true when the walk ended at the destination, false when it ended short of it (the
  // destination could not be reached) or no way was found.
  using Callback = std::function<void(bool arrived)>;

  float maxSpeed = 1;
  // Over this distance before the end the speed falls towards a tenth of maxSpeed; 0: no easing.
  float slowingDistance = 0.5f;
  // Closer than this to the end counts as there.
  float arriveDistance = 0.02f;

  // Starts walking the corners, from points[0] (usually where the walker stands). reachesGoal false: the end
  // is only the closest reachable point, and the callback will hear false there.
  void follow(std::vector<Vec2> points, bool reachesGoal, Callback callback);
  // No path: the callback hears false at the next step.
  void fail(Callback callback);
  // Drops the path and any pending callback; nobody is told.
  void stop();

  bool hasPath() const { return next_ < points_.size(); }
  // Distance still to walk along the path.
  float remainingDistance(Vec2 position) const;
  Vec2 destination() const { return points_.empty() ? Vec2{} : points_.back(); }
  Vec2 velocity() const { return velocity_; }
  const std::vector<Vec2>& corners() const { return points_; }

  // Moves position by one step of dt seconds and returns the new position; calls back when the
  // walk ends in this step (after the position is updated).
  Vec2 step(Vec2 position, float dt);

 private:
  std::vector<Vec2> points_;
  size_t next_ = 0;  // index of the corner walked towards
  bool reachesGoal_ = false;
  bool failPending_ = false;
  Callback callback_;
  Vec2 velocity_;
};

}  // namespace engine
