/*
 * Boils an animation's keyed channels down to a sorted target list and a duration, and writes the
 * channels onto a skeleton. finish must run once they are filled, because keys searches the list
 * it builds and applyMixingOut relies on that answer. Both public apply methods go through
 * applyWith and differ only in the alpha they give each target.
 */
#include "engine/skeleton/animation.hpp"

#include <algorithm>

#include "engine/skeleton/skeleton.hpp"

namespace engine {

void Animation::finish(float explicitDuration) {
  // Stable, so events at the same time keep their given order.
  std::stable_sort(events.begin(), events.end(), [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  targets_.clear();
  float last = 0;
  for (const BoneTimeline& t : bones) {
    targets_.push_back(channelTarget(t.kind, t.bone));
    last = std::max(last, t.keys.lastTime());
  }
  for (const ColorTimeline& t : colors) {
    targets_.push_back(channelTarget(ChannelKind::Color, t.slot));
    last = std::max(last, t.keys.lastTime());
  }
  for (const AttachmentTimeline& t : attachments) {
    targets_.push_back(channelTarget(ChannelKind::Attachment, t.slot));
    if (!t.times.empty()) last = std::max(last, t.times.back());
  }
  for (const DrawOrderTimeline& t : drawOrder) {
    targets_.push_back(channelTarget(ChannelKind::DrawOrder, 0));
    if (!t.times.empty()) last = std::max(last, t.times.back());
  }
  if (!events.empty()) last = std::max(last, events.back().time);
  std::sort(targets_.begin(), targets_.end());
  // With the last key at 1.2 and an event at 1.5 the duration is 1.5; an explicit 1.0 would win
  // over both.
  duration_ = explicitDuration > 0 ? explicitDuration : last;
}

bool Animation::keys(uint32_t target) const { return std::binary_search(targets_.begin(), targets_.end(), target); }

template <class AlphaOf>
void Animation::applyWith(Skeleton& skeleton, float time, AlphaOf alphaOf) const {
  for (const BoneTimeline& t : bones) t.apply(skeleton, time, alphaOf(channelTarget(t.kind, t.bone)));
  for (const ColorTimeline& t : colors) t.apply(skeleton, time, alphaOf(channelTarget(ChannelKind::Color, t.slot)));
  for (const AttachmentTimeline& t : attachments)
    if (alphaOf(channelTarget(ChannelKind::Attachment, t.slot)) >= 0.5f) t.apply(skeleton, time);
  for (const DrawOrderTimeline& t : drawOrder)
    if (alphaOf(channelTarget(ChannelKind::DrawOrder, 0)) >= 0.5f) t.apply(skeleton, time);
}

void Animation::apply(Skeleton& skeleton, float time, float alpha) const {
  applyWith(skeleton, time, [alpha](uint32_t) { return alpha; });
}

void Animation::applyMixingOut(Skeleton& skeleton, float time, float mix, const Animation& incoming) const {
  // At mix 0.25, a value that both animations hold at 10 over a setup of 0 is written as 10 and
  // stays 10. Fading it to 7.5 first would leave 8.125 after the incoming blend.
  applyWith(skeleton, time, [&](uint32_t target) { return incoming.keys(target) ? 1.0f : 1.0f - mix; });
}

}  // namespace engine
