/*
 * Builds the item records of the material table from its XML text. The root holds one child
 * element per section, and kSections pairs each section name with a factory and a check of the
 * item's kind. A factory reads the attributes common to all items, then those of its own class,
 * and fills the description's placeholders once the numbers are in. The finished record goes into
 * the caller's map under its id; a kind foreign to the section or a repeated id stops the reading
 * with an error.
 */
#include <memory>
#include <string>

#include "framework/common/ammo_data.hpp"
#include "framework/common/draw_data.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/food_data.hpp"
#include "framework/common/herb_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {
namespace {

// Has to run before replaceAttr, which works on the m_Describ set here.
void readCommon(MaterialData& m, const XmlElement& item) {
  m.m_Id = item.integer("ID");
  m.m_Name = item.text("name");
  m.m_Describ = item.text("des");
  m.m_type = item.enumerated("type", vorn::material_type_none, vorn::material_type_max);
  m.m_icon = item.text("icon");
  m.m_productMaterialId = item.intList("needMaterial");
  m.m_productMaterialNum = item.intList("needMaterialNum");
  m.m_WorkBenchIdx = item.integer("controlId");
  m.m_WorkBenchLevel = item.integer("controlLevel");
  m.m_makeTime = item.integer("maketime");
  m.m_starNum = item.integer("star");
  m.m_SellPrice = item.integer("sellPrice");
  m.m_Capacity = item.integer("capacity");
  m.m_prodectNum = item.integer("prodectNum");
}

// The descriptions show all three element damages, so fewer is a fault of the table.
std::vector<int> elementDamages(const XmlElement& data) {
  // Entries beyond the third are kept as they are; only a shorter list is refused.
  std::vector<int> v = data.intList("kangxingAtk");
  if (v.size() < 3) data.fail("kangxingAtk", "needs the fire, poison and electric damage (3 entries)");
  return v;
}

// Leaves isCanReset alone; readWeapon sets that flag itself.
void readRepair(RepairAttrs& r, const XmlElement& data) {
  r.m_DurabilityOff = data.integer("durabilityOff");
  r.m_Durability = data.integer("durability");
  r.m_costRepairMaterial = data.integer("costrepaire");
}

void readWeapon(WeaponData& w, const XmlElement& item) {
  // The table gives the height in hundredths: 150 becomes 1.5.
  w.m_wpHeight = static_cast<float>(item.integer("weaponHeight")) / 100.0f;
  w.m_buffProbability = item.intList("buffRate");
  w.m_buffType = item.intList("buffType");
  XmlElement data = item.child("data");
  w.m_minAtk = data.integer("minatk");
  w.m_maxAtk = data.integer("maxatk");
  w.m_atkType = data.enumerated("atktype", vorn::attack_type_none, vorn::attack_type_max);
  w.m_kangxingAtk = elementDamages(data);
  w.m_MaxChargeTime = data.decimalDouble("chargeTime");
  readRepair(w, data);
  // Comes after the damages and durability, because it writes the record's numbers into the
  // description. The fields read further down still hold their defaults at this point, so a
  // placeholder for one of them would need this call moved below its read.
  w.replaceAttr();
  // Without bone names both lists keep their defaults, and spineimg is not read at all.
  if (std::string_view bones = data.text("spinebone"); !bones.empty()) {
    w.m_boneName = textPieces(bones, ',');
    w.m_boneimg = data.textList("spineimg", ',');
  }
  w.m_spineAnima = data.text("spineAnima");
  w.isCanReset = data.integer("isCanReset") == 1;
  w.angleMin = data.integer("angleMin");
  w.angleMax = data.integer("anglemMax");
  w.bulletNum = data.integer("bulletNum");
  w.mBeatback = data.decimal("beatBack");
  w.mBeatbackDelay = data.decimal("beatBackDealy");
  w.m_KangxingProbability = data.intList("buffPro");
}

// A shorter list leaves the remaining positions as they were: "5,3" sets out[0] to 5 and out[1] to
// 3 and does not touch out[2]. The length is checked before the loop, since a fourth entry would
// be written past the array.
void fillUpToThree(std::array<int, 3>& out, const XmlElement& data, const char* attribute) {
  std::vector<int> v = data.intList(attribute);
  if (v.size() > 3) data.fail(attribute, "holds more than 3 entries");
  for (size_t i = 0; i < v.size(); ++i) out[i] = v[i];
}

void readEquip(EquipData& e, const XmlElement& item) {
  XmlElement data = item.child("data");
  fillUpToThree(e.m_defense, data, "defense");
  fillUpToThree(e.m_kangxingDef, data, "kangxingDef");
  e.m_DurabilityOff = data.integer("durabilityOff");
  e.m_Durability = data.integer("durability");
  e.isCanReset = data.integer("isCanReset") == 1;
  e.m_costRepairMaterial = data.integer("costrepaire");
  // Needs the defences and durability read above, as the description shows the record's own
  // numbers.
  e.replaceAttr();
}

// Takes the shared base class, so one reader serves both the Foods and the Herbs section.
void readRestore(RestoreData& r, const XmlElement& item) {
  XmlElement data = item.child("data");
  r.m_addPlayerHp = data.decimal("addhp");
  r.m_addPlayerPower = data.decimal("addpower");
  // Uses only the two amounts above, so the list of removed effects may follow it.
  r.replaceAttr();
  data.readIntList("removebuff", r.mRemoveBuffer);
}

void readAmmo(AmmoData& a, const XmlElement& item) {
  XmlElement data = item.child("data");
  a.m_minAtk = data.integer("minatk");
  a.m_maxAtk = data.integer("maxatk");
  a.m_kangxingAtk = elementDamages(data);
  a.m_atkType = data.enumerated("atktype", vorn::attack_type_none, vorn::attack_type_max);
  a.replaceAttr();
}

// One row of kSections. Both members are plain function pointers, so a lambda used here cannot
// capture anything.
struct Section {
  const char* name;
  std::shared_ptr<MaterialData> (*make)(const XmlElement& item);
  bool (*kindFits)(vorn::material_type type);
};

// ReadOwn is a template argument rather than a parameter, which gives each instance the exact
// signature Section::make asks for. It runs after readCommon because it ends up editing the
// description, and it must call replaceAttr itself.
template <class T, auto ReadOwn>
std::shared_ptr<MaterialData> make(const XmlElement& item) {
  auto record = std::make_shared<T>();
  readCommon(*record, item);
  ReadOwn(*record, item);
  return record;
}

// For sections without attributes of their own to read; with no ReadOwn to do it, replaceAttr is
// called here.
template <class T>
std::shared_ptr<MaterialData> makePlain(const XmlElement& item) {
  auto record = std::make_shared<T>();
  readCommon(*record, item);
  record->replaceAttr();
  return record;
}

// Relies on the armour kinds being consecutive, 1 to 5; a kind numbered between them would count
// as armour.
bool isArmour(vorn::material_type t) { return t >= vorn::material_type_equip_cap && t <= vorn::material_type_equip_shoes; }

// The section decides the record class and the "type" attribute the kind; a table where the
// two disagree would hand a screen the wrong class later, so it is refused here.
const Section kSections[] = {
    {"BaseMaterias", makePlain<MaterialData>, [](vorn::material_type t) { return t == vorn::material_type_base; }},
    {"Weapons", make<WeaponData, readWeapon>, [](vorn::material_type t) { return t == vorn::material_type_wuqi; }},
    {"Equips", make<EquipData, readEquip>, isArmour},
    {"Foods", make<FoodData, readRestore>, [](vorn::material_type t) { return t == vorn::material_type_shiwu; }},
    {"Herbs", make<HerbData, readRestore>, [](vorn::material_type t) { return t == vorn::material_type_yaoji; }},
    {"Ammos", make<AmmoData, readAmmo>, [](vorn::material_type t) { return t == vorn::material_type_danyao; }},
    {"Draws", makePlain<DrawData>, [](vorn::material_type t) { return t == vorn::material_type_tuzhi; }},
    {"Specials", makePlain<MaterialData>, [](vorn::material_type t) { return t == vorn::material_type_teshu; }},
};

}  // namespace

// Records are added section by section in the order of kSections, whatever the order of the
// sections in the file, and that becomes the map's iteration order.
void readMaterialTable(MaterialTable& dic, std::string xml, const std::string& file) {
  XmlTable table(std::move(xml), file);
  XmlElement root = table.root("Materials");
  for (const Section& section : kSections) {
    root.child(section.name).forEachChild("Item", [&](const XmlElement& item) {
      std::shared_ptr<MaterialData> record = section.make(item);
      // material_type_none fits no section, so an item of that kind is refused everywhere.
      if (!section.kindFits(record->m_type))
        item.fail("type", "kind " + std::to_string(record->m_type) + " does not belong in section " + section.name);
      // Copied out first, because the record is moved away in the next call while the id is still
      // needed as key and for the message.
      int id = record->m_Id;
      if (!dic.tryAdd(id, std::move(record))) item.fail("ID", "the item id " + std::to_string(id) + " occurs twice");
    });
  }
}

}  // namespace vorn::Common
