#pragma once
// One listener of the event bus. It is known by its identity, the target object together with
// its operation, so removing it needs the same pair again and never compares functions:
//
//   BroadcastCenter::addListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &GameControl::onTaskChanged));
//   BroadcastCenter::removeListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &GameControl::onTaskChanged));
//
// A lambda gets its identity from an owner pointer and a tag of the caller's choosing.
#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace vorn {

class DataBundle;

using BroadcastAction = std::function<void(const std::string& name, DataBundle* bundle)>;

struct BroadcastListener {
  const void* target = nullptr;
  std::array<unsigned char, 32> operation{};
  BroadcastAction call;

  bool sameAs(const BroadcastListener& other) const {
    return target == other.target && operation == other.operation;
  }
};

template <class C>
BroadcastListener listen(C* target, void (C::*operation)(const std::string&, DataBundle*)) {
  static_assert(sizeof(operation) <= 32, "member function pointer larger than expected");
  BroadcastListener l;
  l.target = target;
  std::memcpy(l.operation.data(), &operation, sizeof(operation));
  l.call = [target, operation](const std::string& name, DataBundle* bundle) { (target->*operation)(name, bundle); };
  return l;
}

inline BroadcastListener listen(const void* owner, int tag, BroadcastAction action) {
  BroadcastListener l;
  l.target = owner;
  std::memcpy(l.operation.data(), &tag, sizeof(tag));
  l.operation[31] = 1;  // never equal to a member function's identity
  l.call = std::move(action);
  return l;
}

}  // namespace vorn
