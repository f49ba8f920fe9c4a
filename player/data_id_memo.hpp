#pragma once
// A value worked out once per data id over one pass through a save's items: a save holds
// thousands of items of a few hundred data ids, and working a value out asks the item table.
// The index is sized once for the ids expected (the ids of the item table, and the one unknown
// id that ends a read), so it does not grow load after load.
#include <cstdint>

#include "framework/common/ordered_map.hpp"

template <class V>
class DataIdMemo {
 public:
  explicit DataIdMemo(size_t expectedIds) { values_.reserve(expectedIds + 1); }

  // work(id) the first time an id is asked for, the remembered value after that.
  template <class Work>
  V get(int32_t id, Work&& work) {
    if (const V* known = values_.find(id)) return *known;
    V value = work(id);
    values_.tryAdd(id, value);
    return value;
  }

 private:
  vorn::Common::OrderedMap<int32_t, V> values_;
};
