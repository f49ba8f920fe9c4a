#pragma once
// A likability range and the cinemas a companion's template lists for it. The template carries
// them; nothing in play reads them.
#include <vector>

#include "engine/core/fields.hpp"

class limitCinema {
 public:
  int min = 0;
  int max = 0;
  std::vector<int> cinIndex;

  static void reflect(engine::Fields<limitCinema>& f) {
    f.add("min", &limitCinema::min).add("max", &limitCinema::max).add("cinIndex", &limitCinema::cinIndex);
  }
};
