/*
 * Chooses the form of an item card from the item's kind and opens the card in that form.
 */
#include "story/tasks/task_item_card.hpp"

namespace task_item_card {

itemDesView::Form formOf(vorn::material_type kind) {
  if (kind == vorn::material_type_teshu) return itemDesView::Form::compact;
  // One closed range covers armour and weapons, so the kinds from cap to wuqi must stay next to
  // each other in the enum.
  const bool armourOrWeapon = kind >= vorn::material_type_equip_cap && kind <= vorn::material_type_wuqi;
  if (armourOrWeapon || kind == vorn::material_type_tuzhi) return itemDesView::Form::recipe;
  return itemDesView::Form::full;
}

void open(int itemId, vorn::material_type kind) { itemDesView::show(itemId, formOf(kind)); }

}  // namespace task_item_card
