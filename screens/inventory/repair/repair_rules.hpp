#pragma once
// What a repair of a worn weapon or armour piece costs and restores, the same in the bag and the
// storehouse: one durability point costs the record's repair price, and the whole missing
// durability is priced, also where a repair restores less of it.
#include <optional>
#include <string>

#include "player/material_base.hpp"

namespace repair {

// The durability of a weapon or armour piece against its record's.
struct Wear {
  int current = 0;
  int full = 0;
  int pricePerPoint = 0;  // gold

  int missing() const { return full - current; }
  bool isFull() const { return current >= full; }
};

// None for anything that is neither a weapon nor an armour piece, or has no record.
std::optional<Wear> wearOf(const MaterialBase* mb);
// Gold for the missing durability; 0 for anything but a weapon or armour piece.
int price(const MaterialBase* mb);
// The panel's price line: the message of key 258 with {0} the price and {1} the missing points.
std::string priceLine(const MaterialBase* mb);
// Restores up to `points` durability (all that is missing when points is 0 or less), never beyond
// the full durability; returns the new durability.
int restore(MaterialBase& mb, int points);

}  // namespace repair
