/*
 * Looks up parts of the skeleton data by name with linear searches, giving the first match when
 * names repeat. Bones and slots come back as indices, with -1 for none; skins, events and
 * animations come back as pointers into the data's own vectors, so they last only as long as the
 * data does.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include <algorithm>

namespace engine {
namespace {

// Works on items with a name field; skins and animations have a name() method and are searched
// separately.
template <class Items>
int indexByName(const Items& items, std::string_view name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == name; });
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int SkeletonData::findBone(std::string_view bone) const { return indexByName(bones, bone); }

int SkeletonData::findSlot(std::string_view slot) const { return indexByName(slots, slot); }

const Skin* SkeletonData::findSkin(std::string_view skin) const {
  auto it = std::find_if(skins.begin(), skins.end(), [&](const Skin& s) { return s.name() == skin; });
  return it == skins.end() ? nullptr : &*it;
}

const EventData* SkeletonData::findEvent(std::string_view event) const {
  int i = indexByName(events, event);
  return i < 0 ? nullptr : &events[i];
}

const Animation* SkeletonData::findAnimation(std::string_view animation) const {
  auto it = std::find_if(animations.begin(), animations.end(),
                         [&](const Animation& a) { return a.name() == animation; });
  return it == animations.end() ? nullptr : &*it;
}

float SkeletonData::animationDuration(std::string_view animation) const {
  const Animation* a = findAnimation(animation);
  return a ? a->duration() : 0.0f;
}

}  // namespace engine
