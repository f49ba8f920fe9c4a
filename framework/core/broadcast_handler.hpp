#pragma once
// The listener list of one broadcast name. It keeps the order of addition and may hold the same
// listener more than once. Each entry remembers when it was added and removed, so that a
// delivery calls exactly the listeners present when it began, without copying the list.
#include <cstdint>
#include <deque>
#include <limits>
#include <string>

#include "framework/core/broadcast_listener.hpp"

namespace vorn {

class DataBundle;

class BroadcastHandler {
 public:
  void add(BroadcastListener listener);
  // Removes every entry of the listener; returns whether there was one.
  bool remove(const BroadcastListener& listener);
  void clear();
  void invoke(const std::string& name, DataBundle* bundle);
  size_t size() const;
  bool delivering() const { return depth_ > 0; }

 private:
  static constexpr uint64_t kNotRemoved = std::numeric_limits<uint64_t>::max();
  struct Entry {
    BroadcastListener listener;
    uint64_t added;
    uint64_t removed = kNotRemoved;
  };
  void purge();

  // A deque: a listener added during delivery must not move the one being called.
  std::deque<Entry> entries_;
  uint64_t clock_ = 0;
  int depth_ = 0;
  bool hasRemoved_ = false;
};

}  // namespace vorn
