#pragma once
// How a monster's current attack strikes: by its zones (normal) or by its body on contact (rush).
enum attack_type {
  attack_type_none = -1,
  attack_type_normal = 0,
  attack_type_rush = 1,
};
