/*
 * Advances a position along a list of corners, one time step per call, and reports the outcome
 * through a callback. follow() or fail() sets up the state, step() uses it up, and stop() clears
 * it. A path exists while next_ is below the number of points.
 */
#include "engine/nav/path_follower.hpp"

#include <algorithm>

namespace engine {

void PathFollower::follow(std::vector<Vec2> points, bool reachesGoal, Callback callback) {
  points_ = std::move(points);
  next_ = 0;  // a start snapped out of an obstacle is walked to first
  reachesGoal_ = reachesGoal;
  failPending_ = false;
  callback_ = std::move(callback);
  velocity_ = {};
}

void PathFollower::fail(Callback callback) {
  stop();
  failPending_ = true;
  callback_ = std::move(callback);
}

void PathFollower::stop() {
  points_.clear();
  next_ = 0;
  failPending_ = false;
  callback_ = nullptr;
  velocity_ = {};
}

float PathFollower::remainingDistance(Vec2 position) const {
  if (!hasPath()) return 0;
  float total = distance(position, points_[next_]);
  for (size_t i = next_ + 1; i < points_.size(); ++i) total += distance(points_[i - 1], points_[i]);
  return total;
}

Vec2 PathFollower::step(Vec2 position, float dt) {
  if (failPending_) {
    // Taken out before stop() clears it and called last, so the callback can start a new follow()
    // without having it wiped.
    Callback told = std::move(callback_);
    stop();
    if (told) told(false);
    return position;
  }
  if (!hasPath()) return position;
  Vec2 start = position;
  float remaining = remainingDistance(position);
  float speed = maxSpeed;
  // With slowingDistance 0.5 and 0.2 left, the speed is 0.4 of maxSpeed.
  if (slowingDistance > 0 && remaining < slowingDistance) speed *= std::max(0.1f, remaining / slowingDistance);
  float budget = std::max(0.0f, speed * dt);
  // Walk corner to corner, so a step never cuts a corner or overshoots the end.
  while (hasPath()) {
    Vec2 target = points_[next_];
    float gap = distance(position, target);
    bool last = next_ + 1 == points_.size();
    // Only the last corner has a tolerance: with gap 0.05, budget 0.04 and arriveDistance 0.02,
    // the 0.01 left counts as arrival. A gap of 0 skips this branch, so the division is defined.
    if (budget < gap && !(last && gap - budget <= arriveDistance)) {
      position += (target - position) * (budget / gap);
      break;
    }
    // A corner accepted by tolerance can lie beyond the budget, hence the min.
    budget -= std::min(budget, gap);
    position = target;
    ++next_;
  }
  velocity_ = dt > 0 ? (position - start) / dt : Vec2{};
  if (hasPath()) return position;
  Callback told = std::move(callback_);
  bool arrived = reachesGoal_;
  stop();
  if (told) told(arrived);
  return position;
}

}  // namespace engine
