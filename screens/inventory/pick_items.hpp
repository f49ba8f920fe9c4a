#pragma once
// What a collect pick list offers: item id to count, in the order it is shown.
#include "framework/common/ordered_map.hpp"

using PickItems = vorn::Common::OrderedMap<int, int>;
