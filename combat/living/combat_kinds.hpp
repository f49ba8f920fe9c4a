#pragma once
// The kinds every fight speaks of: the three armour classes a defence array is indexed by, the
// three elements of damage and resistance, and the timed effects a hit can leave.

enum defense_type {
  defense_type_none = -1,
  defense_type_normal = 0,
  defense_type_light = 1,
  defense_type_heavy = 2,
  defense_type_max = 3,
};

enum Kangxing_leixing {
  Kangxing_leixing_none = -1,
  Kangxing_leixing_huo = 0,   // fire
  Kangxing_leixing_du = 1,    // poison
  Kangxing_leixing_dian = 2,  // electric
  Kangxing_leixing_max = 3,
};

enum Debuff_type : int {
  Debuff_type_none = -1,
  Debuff_type_huo = 0,      // burning
  Debuff_type_du = 1,       // poison
  Debuff_type_dian = 2,     // electric shock
  Debuff_type_xuanyun = 3,  // stun: handled by the bearer itself, never a running debuff
  Debuff_type_liuxue = 4,   // bleeding
  Debuff_type_max = 5,
};
