#pragma once
// What the pick list and the trader screen share of a bag item's detail panel: its icon (with
// the blueprint frame for a blueprint), name and description ("#" a line break), with the
// equip buttons hidden; and the slide of a panel from 500 units above its place.
#include <functional>

#include "player/material_base.hpp"

namespace engine {
class GameObject;
}

namespace item_detail {

// Fills the children "iconBg/icon", "iconBg/bg", "name", "dis", "btn_equip", "btn_unequip" of bg.
void draw(engine::GameObject* bg, const MaterialBase& item);
// Moves the panel from 500 units above its place back to it with the out-back ease.
void slideIn(engine::GameObject* panel, float seconds, bool realTime);
// The button at the path below root calls action (its earlier listeners removed); nothing when
// the layout has no such button.
void bindButton(engine::GameObject* root, const char* path, std::function<void()> action);

}  // namespace item_detail
