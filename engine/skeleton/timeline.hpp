#pragma once
// Keyed channels of an animation. Bone channels are relative to the setup pose: rotate adds
// degrees, translate adds an offset, scale multiplies. Slot colours are absolute. Attachment and
// draw-order keys hold until the next key. Before its first key a channel leaves the value as
// it is (the setup pose, or what a lower track wrote).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/skeleton/curve.hpp"

namespace engine {

class Skeleton;

// Key times of a channel with the curve that leaves each key.
struct KeyTimes {
  std::vector<float> times;
  std::vector<Curve> curves;

  bool before(float time) const { return times.empty() || time < times.front(); }
  // Index of the last key at or before `time` (0 before the first key).
  size_t keyAt(float time) const;
  // The key before `time` and the eased fraction towards the next one (0 at or past the last).
  size_t segment(float time, float& fraction) const;
  float lastTime() const { return times.empty() ? 0 : times.back(); }
};

enum class ChannelKind : uint8_t { Rotate, Translate, Scale, Color, Attachment, DrawOrder };

// Identifies what a channel writes, so a crossfade can tell which values the incoming animation
// also keys.
constexpr uint32_t channelTarget(ChannelKind kind, int index) {
  return (static_cast<uint32_t>(kind) << 24) | (static_cast<uint32_t>(index) & 0xffffffu);
}

struct BoneTimeline {
  ChannelKind kind = ChannelKind::Rotate;  // Rotate, Translate or Scale
  int bone = 0;
  KeyTimes keys;
  std::vector<Vec2> values;  // rotate keeps its degrees in x

  void apply(Skeleton& skeleton, float time, float alpha) const;
};

struct ColorTimeline {
  int slot = 0;
  KeyTimes keys;
  std::vector<Color> values;

  void apply(Skeleton& skeleton, float time, float alpha) const;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::string> names;  // empty: no attachment

  void apply(Skeleton& skeleton, float time) const;
};

struct DrawOrderTimeline {
  std::vector<float> times;
  std::vector<std::vector<int>> orders;  // slot indices back to front

  void apply(Skeleton& skeleton, float time) const;
};

}  // namespace engine
