#pragma once
// The header and the equipment panel of the bag and the storehouse, in the player's form (HP and
// power, attack, defences and resistances, five armour slots and three weapon slots with their
// loaded ammunition) and in a companion's form (its HP and power, attack, defences and
// resistances, five armour slots and its one weapon). A press on a filled slot opens the
// screen's detail panel on the piece in it.
#include <array>
#include <functional>

#include "player/material_base.hpp"

class TeammateData;

namespace engine {
class GameObject;
}

namespace equipment_panel {

using Press = std::function<void(const MaterialRef& piece)>;

// The defence and resistance prefixes: Chinese for simplified Chinese only.
const char* defenceLabel(int row);

// The header ("txt_hp", "txt_power", "hp_p", "power_p") and the player's panel under equipRoot;
// def and def_kang receive the defences and resistances shown.
void drawPlayer(engine::GameObject* head, engine::GameObject* equipRoot, const Press& press, std::array<float, 3>& def,
                std::array<float, 3>& def_kang);
// The same for a companion, its panel under teamRoot.
void drawCompanion(engine::GameObject* head, engine::GameObject* teamRoot, TeammateData& companion, const Press& press,
                   std::array<float, 3>& def, std::array<float, 3>& def_kang);

}  // namespace equipment_panel
