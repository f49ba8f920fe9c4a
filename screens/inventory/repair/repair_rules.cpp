/*
 * Finds out by dynamic cast whether an item is a weapon or an armour piece, pairs its current
 * durability with its record's figures, and derives the price, the price line and the amount to
 * restore from that pair.
 */
#include "screens/inventory/repair/repair_rules.hpp"

#include <algorithm>

#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/equip.hpp"
#include "player/weapon.hpp"

namespace repair {
namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// cannot loop. The pattern must not be empty.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}

}  // namespace

std::optional<Wear> wearOf(const MaterialBase* mb) {
  if (auto* weapon = dynamic_cast<const Weapon*>(mb))
    if (auto record = weapon->getMaterialData<vorn::Common::WeaponData>())
      return Wear{weapon->getDurability(), record->Durability(), record->costRepairMaterial()};
  if (auto* equip = dynamic_cast<const Equip*>(mb))
    if (auto record = equip->getMaterialData<vorn::Common::EquipData>())
      return Wear{equip->getDurability(), record->Durability(), record->costRepairMaterial()};
  return std::nullopt;
}

// A piece at 35 of 50 with a repair price of 4 gives 4 * 15 = 60.
int price(const MaterialBase* mb) {
  const std::optional<Wear> wear = wearOf(mb);
  return wear ? wear->pricePerPoint * wear->missing() : 0;
}

std::string priceLine(const MaterialBase* mb) {
  const std::optional<Wear> wear = wearOf(mb);
  std::string line = vorn::Common::GameData::getMsgByKey(TextKey::key_repairMsg);
  replaceAll(line, "{0}", std::to_string(wear ? price(mb) : 0));
  replaceAll(line, "{1}", std::to_string(wear ? wear->missing() : 0));
  return line;
}

int restore(MaterialBase& mb, int points) {
  const std::optional<Wear> wear = wearOf(&mb);
  if (!wear) return 0;
  // The max keeps a piece already above its full durability from being given a negative amount.
  const int add = points > 0 ? points : std::max(0, wear->missing());
  if (auto* weapon = dynamic_cast<Weapon*>(&mb)) return static_cast<int>(weapon->addWeaponDuravility(add));
  if (auto* equip = dynamic_cast<Equip*>(&mb)) return equip->addDurability(add);
  return wear->current;
}

}  // namespace repair
