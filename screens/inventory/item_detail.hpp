#pragma once
// What the pick list and the trader screen share of a bag item's detail panel: its icon (with
// the blueprint frame for a blueprint), name and description ("#" a line break), with the
// equip buttons hidden; the slide of a panel from 500 units above its place; and the labels of
// their layouts, in the current language.
#include <functional>
#include <initializer_list>

#include "player/material_base.hpp"

namespace engine {
class GameObject;
}

namespace item_detail {

// Fills the children "iconBg/icon", "iconBg/bg", "name", "dis", "btn_equip", "btn_unequip" of bg.
void draw(engine::GameObject* bg, const MaterialBase& item);
// Moves the panel from 500 units above its place back to it with the out-back ease.
void slideIn(engine::GameObject* panel, float seconds, bool realTime);
// A label of a layout, by its path, and the message-table key of its text.
struct Label {
  const char* path;
  const char* key;
};
// Writes each label below root in the current language, and the labels of the detail panel
// below root at detailBg. A layout's own texts are its preview: the player reads the table's.
void showLabels(engine::GameObject* root, const char* detailBg, std::initializer_list<Label> labels);

// The button at the path below root calls action (its earlier listeners removed); nothing when
// the layout has no such button.
void bindButton(engine::GameObject* root, const char* path, std::function<void()> action);

}  // namespace item_detail
