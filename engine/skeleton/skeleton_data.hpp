#pragma once
// The shared, read-only description of one skeleton: bones, slots, skins, events and animations.
// Many Skeleton instances share one SkeletonData; nothing here changes after loading.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/event.hpp"
#include "engine/skeleton/region_attachment.hpp"
#include "engine/skeleton/skin.hpp"

namespace engine {

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // always an earlier bone, so one pass in order poses the whole tree
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color color;
  std::string attachment;  // shown in the setup pose; empty for none
};

class SkeletonData {
 public:
  std::string name;
  std::string imageFolder;  // resource folder of the attachment images
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // in setup draw order, back to front
  std::vector<Skin> skins;      // skins[0] is "default"
  std::vector<EventData> events;
  std::vector<Animation> animations;
  std::deque<RegionAttachment> attachments;  // owned here; skins point into it

  int findBone(std::string_view bone) const;
  int findSlot(std::string_view slot) const;
  const Skin* findSkin(std::string_view skin) const;
  const Skin& defaultSkin() const { return skins.front(); }
  const EventData* findEvent(std::string_view event) const;
  const Animation* findAnimation(std::string_view animation) const;
  // Duration of the named animation, 0 when there is none.
  float animationDuration(std::string_view animation) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
