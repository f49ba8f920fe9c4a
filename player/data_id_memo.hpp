#pragma once
// A value worked out once per data id over one pass through a save's items: a save holds
// thousands of items of a few hundred data ids, and working a value out asks the item table.
// Data ids are small numbers, so those are found by position; any other id (a damaged file may
// name anything) is hashed.
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class V>
class DataIdMemo {
 public:
  // work(id) the first time an id is asked for, the remembered value after that.
  template <class Work>
  V get(int32_t id, Work&& work) {
    uint32_t& slot = slotOf(id);
    if (slot == 0) {
      values_.push_back(work(id));
      slot = static_cast<uint32_t>(values_.size());
    }
    return values_[slot - 1];
  }

 private:
  static constexpr int32_t kByPosition = 1 << 14;

  // values_ position + 1; 0 while the id has not been asked for.
  uint32_t& slotOf(int32_t id) {
    if (id < 0 || id >= kByPosition) return others_[id];
    const size_t at = static_cast<size_t>(id);
    if (at >= byPosition_.size()) byPosition_.resize(at + 1);
    return byPosition_[at];
  }

  std::vector<uint32_t> byPosition_;
  std::unordered_map<int32_t, uint32_t> others_;
  std::vector<V> values_;
};
