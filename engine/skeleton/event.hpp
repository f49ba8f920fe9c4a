#pragma once
// Named moments of an animation ("hit", "playsound", "shoot"...), called SkeletonEvent so that code
// using both sees them apart from the listener lists of engine/core/event.hpp. The skeleton declares each name
// once with default payloads; a keyed event may override them.
#include <string>

namespace engine {

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// Named apart from the engine's listener lists (engine::Event<...>), which skeleton users
// include too.
struct SkeletonEvent {
  const EventData* data = nullptr;
  float time = 0;  // seconds into the animation
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;

  const std::string& name() const { return data->name; }
};

}  // namespace engine
