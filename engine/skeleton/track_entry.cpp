/*
 * Turns track time into animation time: for duration 2, time 5 gives 1 looping, otherwise 2.
 */
#include "engine/skeleton/track_entry.hpp"

#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
  double d = animation_->duration();
  if (d <= 0) return 0;
  if (loop) return static_cast<float>(std::fmod(trackTime_, d));
  return static_cast<float>(trackTime_ < d ? trackTime_ : d);
}

}  // namespace engine
