/*
 * Applies keyed channels to a skeleton at a given time. KeyTimes finds the key and the eased
 * fraction, sample() turns them into a value, and each apply() writes it to a bone, a slot or the
 * draw order.
 */
#include "engine/skeleton/timeline.hpp"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.hpp"

namespace engine {
namespace {

// With equal times the last one counts: for 0, 1, 1, 2 and time 1 the result is index 2.
size_t lastKeyAtOrBefore(const std::vector<float>& times, float time) {
  auto it = std::upper_bound(times.begin(), times.end(), time);
  return it == times.begin() ? 0 : static_cast<size_t>(it - times.begin()) - 1;
}

// Blends towards a rotation the short way round, so a crossfade never spins a limb.
float blendDegrees(float from, float to, float alpha) {
  if (alpha >= 1) return to;
  // The remainder lies within -180 to 180. From 350 to 10 the difference of -340 becomes 20, so
  // alpha 0.5 gives 360.
  float delta = std::remainder(to - from, 360.0f);
  return from + delta * alpha;
}

template <class Value>
Value sample(const KeyTimes& keys, const std::vector<Value>& values, float time) {
  float f;
  size_t i = keys.segment(time, f);
  // A fraction above 0 implies a next key, so values[i + 1] is read only where it exists.
  return f > 0 ? lerp(values[i], values[i + 1], f) : values[i];
}

}  // namespace

size_t KeyTimes::keyAt(float time) const { return lastKeyAtOrBefore(times, time); }

size_t KeyTimes::segment(float time, float& fraction) const {
  fraction = 0;
  size_t i = keyAt(time);
  if (i + 1 >= times.size() || time <= times[i]) return i;
  float span = times[i + 1] - times[i];
  fraction = span > 0 ? curves[i].apply((time - times[i]) / span) : 1.0f;
  return i;
}

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
  if (keys.before(time)) return;
  Vec2 v = sample(keys, values, time);
  Bone& target = skeleton.bones()[bone];
  const BoneData& setup = target.data();
  switch (kind) {
    case ChannelKind::Rotate:
      target.rotation = blendDegrees(target.rotation, setup.rotation + v.x, alpha);
      break;
    case ChannelKind::Translate:
      // The target is setup plus offset, blended from the current value, so alpha 0.5 goes
      // halfway.
      target.x = lerpf(target.x, setup.x + v.x, alpha);
      target.y = lerpf(target.y, setup.y + v.y, alpha);
      break;
    case ChannelKind::Scale:
      target.scaleX = lerpf(target.scaleX, setup.scaleX * v.x, alpha);
      target.scaleY = lerpf(target.scaleY, setup.scaleY * v.y, alpha);
      break;
    default: break;
  }
}

void ColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
  if (keys.before(time)) return;
  Color c = sample(keys, values, time);
  Slot& s = skeleton.slots()[slot];
  s.color = lerp(s.color, c, alpha);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
  if (times.empty() || time < times.front()) return;
  const std::string& name = names[lastKeyAtOrBefore(times, time)];
  // Looked up by name on every call, so the picture follows the skeleton's skin.
  skeleton.slots()[slot].attachment = name.empty() ? nullptr : skeleton.attachment(slot, name);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
  if (times.empty() || time < times.front()) return;
  skeleton.setDrawOrder(orders[lastKeyAtOrBefore(times, time)]);
}

}  // namespace engine
