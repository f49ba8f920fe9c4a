#pragma once
// The one set of rules for loading ammunition into the player's weapon slots, behind the three
// choosers (the bag's, the storehouse's and the HUD's picker). Shots come from, and go back to,
// one store: the carried bag, whose room is limited, or the home storehouse, which never runs
// out of room. Every load and unload keeps the shots of the store and the slots together
// constant: a load takes its shots first and loads what it took, so a stack that has gone in
// the meantime loads nothing and leaves the slot as it was.
#include <memory>
#include <vector>

#include "framework/common/attack_type.hpp"
#include "player/danyao.hpp"
#include "player/weapon.hpp"

namespace ammo {

enum class Store { Bag, Storehouse };

enum class Outcome {
  Done,
  NoRoom,         // the loaded shots do not fit back into the bag: nothing changed
  NothingTaken,   // the chosen stack holds nothing any more: nothing changed
};

// One entry of a chooser: up to a stack size of shots of one ammunition.
struct Entry {
  int dataId = -1;
  int count = 0;
};

// Weapons of these attack kinds fire ammunition loaded into their slot.
bool loadsAmmunition(vorn::attack_type kind);
// The weapon in weapon slot 0 to 2, or null.
std::shared_ptr<Weapon> weaponIn(int slot);
// The slot holds a kind of ammunition and at least one shot.
bool isLoaded(int slot);
// The stacks of the store that fit the weapon in the slot, in the store's order; none when the
// slot holds no weapon.
std::vector<std::shared_ptr<Danyao>> candidates(Store store, int slot);
// Each stack as entries of its record's stack size, then one of the remainder.
std::vector<Entry> entriesOf(const std::vector<std::shared_ptr<Danyao>>& stacks);

// Loads up to num shots of the data id into the slot, the shots loaded before going back first.
Outcome load(Store store, int slot, int dataId, int num);
// Gives the loaded shots back and empties the slot; Done also when nothing was loaded.
Outcome unload(Store store, int slot);

}  // namespace ammo
