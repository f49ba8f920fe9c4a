#pragma once

namespace vorn {

// The kind of a weapon's or an ammunition's hit.
enum attack_type {
  attack_type_none = -1,
  attack_typ_normal = 0,
  attack_typ_cuting = 1,
  attack_typ_hit = 2,
  attack_typ_arrow = 3,
  attack_typ_bullet = 4,
  attack_typ_fish = 5,
  attack_type_max = 6,
};

}  // namespace vorn
