#pragma once
// A value worked out once per data id over one pass through a save's items: a save holds
// thousands of items of a few hundred data ids, and working a value out asks the item table.
// Ids are found in an open-addressed table sized once for the ids expected: the ids of the item
// table, and the one unknown id that ends a read. (Growing it load after load was seen to
// fragment the heap, and every later allocation paid for that.)
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

template <class V>
class DataIdMemo {
 public:
  explicit DataIdMemo(size_t expectedIds)
      : slots_(std::bit_ceil(2 * expectedIds + 2)) { values_.reserve(expectedIds + 1); }

  // work(id) the first time an id is asked for, the remembered value after that.
  template <class Work>
  V get(int32_t id, Work&& work) {
    Slot& slot = slotOf(id);
    if (slot.value != 0) return values_[slot.value - 1];
    values_.push_back(work(id));
    slot = {id, static_cast<uint32_t>(values_.size())};
    if (2 * values_.size() > slots_.size()) grow();
    return values_.back();
  }

 private:
  struct Slot {
    int32_t id = 0;
    uint32_t value = 0;  // values_ position + 1; 0: empty
  };

  // The id's slot, or the empty slot where it belongs.
  Slot& slotOf(int32_t id) {
    const size_t mask = slots_.size() - 1;
    // Fibonacci hashing spreads ids that share their low bits.
    for (size_t at = (static_cast<uint32_t>(id) * 2654435769u >> 8) & mask;; at = (at + 1) & mask)
      if (slots_[at].value == 0 || slots_[at].id == id) return slots_[at];
  }

  void grow() {
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    for (const Slot& slot : old)
      if (slot.value != 0) slotOf(slot.id) = slot;
  }

  std::vector<Slot> slots_;  // a power of two, at most half full
  std::vector<V> values_;
};
