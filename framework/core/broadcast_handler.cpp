/*
 * Calls the listeners of one broadcast name by comparing stamps from a counter that add, remove
 * and clear advance. An entry removed while a delivery runs is only stamped, and the outermost
 * delivery erases it on its way out. That keeps positions in the list steady for nested
 * deliveries.
 */
#include "framework/core/broadcast_handler.hpp"

#include <algorithm>

namespace vorn {

void BroadcastHandler::add(BroadcastListener listener) { entries_.push_back({std::move(listener), ++clock_}); }

bool BroadcastHandler::remove(const BroadcastListener& listener) {
  bool any = false;
  uint64_t now = ++clock_;
  for (auto& e : entries_) {
    if (e.removed == kNotRemoved && e.listener.sameAs(listener)) {
      e.removed = now;
      any = true;
    }
  }
  hasRemoved_ = hasRemoved_ || any;
  if (depth_ == 0) purge();
  return any;
}

void BroadcastHandler::clear() {
  uint64_t now = ++clock_;
  for (auto& e : entries_)
    if (e.removed == kNotRemoved) e.removed = now;
  hasRemoved_ = true;
  if (depth_ == 0) purge();
}

void BroadcastHandler::invoke(const std::string& name, DataBundle* bundle) {
  // With listeners stamped 1 and 2, began is 2. If the first removes the second, that stamp is 3,
  // so this delivery still calls it, but one nested after the removal does not.
  const uint64_t began = clock_;
  const size_t count = entries_.size();  // entries added from now on are not called
  ++depth_;
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    // Present when the delivery began: added before it, not removed before it.
    if (e.added <= began && e.removed > began) e.listener.call(name, bundle);
  }
  --depth_;
  if (depth_ == 0) purge();
}

size_t BroadcastHandler::size() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed == kNotRemoved; }));
}

void BroadcastHandler::purge() {
  if (!hasRemoved_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.removed != kNotRemoved; });
  hasRemoved_ = false;
}

}  // namespace vorn
