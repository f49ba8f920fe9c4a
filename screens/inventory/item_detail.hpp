#pragma once
// What the item screens share of an item's detail panel: its icon (with the blueprint frame for
// a blueprint), name and description ("#" a line break); the buttons the bag and the storehouse
// offer for it; and the slide of a panel from 500 units above its place.
#include <functional>

#include "player/material_base.hpp"

namespace engine {
class GameObject;
}

namespace item_detail {

// Fills the children "iconBg/icon", "iconBg/bg", "name", "dis", "btn_equip", "btn_unequip" of bg.
void draw(engine::GameObject* bg, const MaterialBase& item);
// The buttons of the bag's and the storehouse's panel (under bg) that fit the item: equip or take
// off, discard and the durability line with the repair mark for a weapon or armour piece (the
// mark only for a worn-down piece whose record names a repair price, and, while the repair lesson
// is open, only for its crowbar); use (give, in a companion's form) and discard for food and
// medicine; the centred discard for anything else; nothing for a special item.
void drawActions(engine::GameObject* bg, const MaterialBase& item, bool companionForm);
// A worn-down weapon or armour piece whose record names a repair price: its panel offers repair.
bool offersRepair(const MaterialBase& item);
// Moves the panel from 500 units above its place back to it with the out-back ease.
void slideIn(engine::GameObject* panel, float seconds, bool realTime);
// The button at the path below root calls action (its earlier listeners removed); nothing when
// the layout has no such button.
void bindButton(engine::GameObject* root, const char* path, std::function<void()> action);

}  // namespace item_detail
