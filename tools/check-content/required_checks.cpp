// Ids that the game's rules name in code (the tutorial weapon, the repair kit, the shop's
// blueprints, the story's special cinemas...) must exist in the pack, of the kind the rule expects.
#include <string>

#include "framework/common/ammo_data.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

using namespace vorn::Common;

// One rule's demand on one item: rule is the text that opens the error, and fits judges the item
// once it is found.
struct NeededItem {
  int id;
  const char* rule;
  bool (*fits)(const MaterialData&);
};

// For rules that need the id to exist and nothing more.
bool any(const MaterialData&) { return true; }
bool weapon(const MaterialData& m) { return dynamic_cast<const WeaponData*>(&m) != nullptr; }
bool armour(const MaterialData& m) { return dynamic_cast<const EquipData*>(&m) != nullptr; }
bool blueprint(const MaterialData& m) { return m.m_type == vorn::material_type_tuzhi; }
bool food(const MaterialData& m) { return m.m_type == vorn::material_type_shiwu; }
// Both the class and the attack kind must match, so arrows fail although they are ammunition.
bool bullets(const MaterialData& m) {
  auto* a = dynamic_cast<const AmmoData*>(&m);
  return a && a->m_atkType == vorn::attack_typ_bullet;
}
// A weapon is judged by its own fields and does not fall through to the EquipData test. The flag
// alone is not enough: isCanReset with a repair cost of 0 fails.
bool repairable(const MaterialData& m) {
  if (auto* w = dynamic_cast<const WeaponData*>(&m)) return w->isCanReset && w->m_costRepairMaterial > 0;
  if (auto* e = dynamic_cast<const EquipData*>(&m)) return e->isCanReset && e->m_costRepairMaterial > 0;
  return false;
}

}  // namespace

void checkRequiredIds(const ContentPack& pack, Report& report) {
  // An id may appear under several rules: 36 must be repairable here and is asked for again by the
  // loop over 34 to 39, so its absence gives two errors, one for each rule.
  std::vector<NeededItem> items = {
      {4401, "the tutorial weapon", weapon}, {5304, "the tutorial ammunition", bullets},
      {33, "the first weapon", weapon},      {36, "the repair lesson's item", repairable},
      {279, "the change-weapon lesson", weapon}, {8, "the eat lesson's food", food},
      {121, "the repair kit", any},          {231, "the survivor pass good", any},
      {241, "the survivor pass good", any},  {285, "the collect task lines", any},
      {5, "goods tasks", any},               {12, "cinema item frames", any},
      {9, "the edit-mode bag", any},         {40, "the edit-mode bag", any},
  };
  for (int id = 34; id <= 39; ++id) items.push_back({id, "the edit-mode bag", any});
  for (int id : {155, 156, 157, 158, 159, 160, 215, 216, 217, 218, 219}) items.push_back({id, "the shop's blueprints", blueprint});
  for (int id = 189; id <= 193; ++id) items.push_back({id, "the armour pack", armour});
  for (int id = 104; id <= 109; ++id) items.push_back({id, "the weapon packs", weapon});
  // The kind is judged only for an item that was found, since fits takes a reference and the
  // lookup may give null.
  for (const NeededItem& n : items) {
    const auto* m = pack.en.items.find(n.id);
    if (!m) {
      report.error(std::string(n.rule) + " needs item " + std::to_string(n.id));
    } else if (!n.fits(**m)) {
      report.error(std::string(n.rule) + ": item " + std::to_string(n.id) + " is not of the kind it needs");
    }
  }
  // Cinemas and tasks have no kind to fit; existence is enough.
  for (int id : {0, 4, 12, 13, 14, 36, 146, 196, 199}) {
    if (!pack.en.cinemas.contains(id)) report.error("the story needs cinema " + std::to_string(id));
  }
  for (int id : {3, 17, 19, 111, 112}) {
    if (!pack.tasks.contains(id)) report.error("the game's rules need task " + std::to_string(id));
  }
  // Goods 1 to 21 must exist, and 7 to 16 must also have buy type 1: good 7 with type 2 is
  // reported, good 6 with type 2 is not. A missing good stops at the first branch, before buyType
  // is read.
  for (int id = 1; id <= 21; ++id) {
    const ShopItem* g = pack.en.shop.find(id);
    if (!g) {
      report.error("the shop's grants need good " + std::to_string(id));
    } else if (id >= 7 && id <= 16 && g->buyType != 1) {
      report.error("shop good " + std::to_string(id) + " grants a blueprint for gold and needs buy type 1");
    }
  }
}

}  // namespace check_content
