#pragma once
// One listener of the event bus, known by its identity (see CallIdentity):
//
//   BroadcastCenter::addListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &GameControl::onTaskChanged));
//   BroadcastCenter::removeListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &GameControl::onTaskChanged));
//
// A lambda gets its identity from an owner pointer and a tag of the caller's choosing.
#include <functional>
#include <string>

#include "framework/core/call_identity.hpp"

namespace vorn {

class DataBundle;

using BroadcastAction = std::function<void(const std::string& name, DataBundle* bundle)>;

struct BroadcastListener {
  CallIdentity identity;
  BroadcastAction call;

  bool sameAs(const BroadcastListener& other) const { return identity == other.identity; }
};

template <class C>
BroadcastListener listen(C* target, void (C::*operation)(const std::string&, DataBundle*)) {
  return {CallIdentity::of(target, operation),
          [target, operation](const std::string& name, DataBundle* bundle) { (target->*operation)(name, bundle); }};
}

inline BroadcastListener listen(const void* owner, int tag, BroadcastAction action) {
  return {CallIdentity::of(owner, tag), std::move(action)};
}

}  // namespace vorn
