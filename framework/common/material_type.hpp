#pragma once

namespace vorn {

// An item's kind; armour kinds 1 to 5 are also the armour slot the piece goes into.
enum material_type {
  material_type_none = -1,
  material_type_base = 0,
  material_type_equip_cap = 1,
  material_type_equip_cloth = 2,
  material_type_equip_glove = 3,
  material_type_equip_trouser = 4,
  material_type_equip_shoes = 5,
  material_type_wuqi = 6,
  material_type_yaoji = 7,
  material_type_shiwu = 8,
  material_type_danyao = 9,
  material_type_tuzhi = 10,
  material_type_teshu = 11,
  material_type_max = 12,
};

}  // namespace vorn
