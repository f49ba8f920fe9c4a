#pragma once
// The item card (dialog 21) opened from an item target of the task screen: a special item gets
// the compact card, a weapon, an armour piece or a blueprint the full card with its recipe, any
// other item the full card with where it is found.
#include "framework/common/material_type.hpp"
#include "screens/hud/item_card/item_des_view.hpp"

namespace task_item_card {

itemDesView::Form formOf(vorn::material_type kind);

// Opens the card of item itemId in the form of its kind.
void open(int itemId, vorn::material_type kind);

}  // namespace task_item_card
