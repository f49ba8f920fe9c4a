/*
 * Feeds hand-made XML to readMaterialTable and checks the records, their filled descriptions and
 * the errors. Item elements are built as text from default attributes plus changes, and Sections
 * puts one item into each section of a document, so a test varies one string and leaves the rest
 * valid. The text then goes to the reader, either through load when it should succeed or directly
 * when the test needs the error or the half-filled table. The description tests also call
 * replaceAttr on bare records, and one reads the shipped tables.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "framework/common/ammo_data.hpp"
#include "framework/common/draw_data.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/food_data.hpp"
#include "framework/common/herb_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/common/weapon_data.hpp"
#include "table_fixture.hpp"

using namespace vorn::Common;
using table_fixture::Changes;
using table_fixture::element;

namespace {

// The reader gets its XML as text and uses this name only to say where a fault is; no file is
// opened under it.
const std::string kFile = "xmlData/materials_en";

// The common attributes of an item (as text to splice into an element) with changes applied.
std::string item(const std::string& id, const std::string& type, const Changes& own, const table_fixture::Attrs& extra,
                 const Changes& dataChanges = {}, const table_fixture::Attrs& data = {}) {
  // The defaults describe a plain item without a recipe, which is what the -1 in needMaterial
  // stands for. The name and icon are derived from the id, so id 1 gives "N1" and "ui/icon/1".
  table_fixture::Attrs attrs = {{"ID", id}, {"name", "N" + id}, {"des", "D"}, {"type", type}, {"icon", "ui/icon/" + id},
                                {"needMaterial", "-1"}, {"needMaterialNum", "0"}, {"controlId", "0"},
                                {"controlLevel", "0"}, {"maketime", "-1"}, {"star", "1"}, {"sellPrice", "5"},
                                {"capacity", "20"}, {"prodectNum", "1"}};
  // The extra attributes join before the changes are applied, so a change can reach them too, such
  // as weaponHeight on a weapon. A change to std::nullopt leaves the attribute out.
  attrs.insert(attrs.end(), extra.begin(), extra.end());
  // Without data attributes there is no data child at all, and dataChanges has no effect.
  std::string inner = data.empty() ? "" : element("data", data, dataChanges);
  return element("Item", attrs, own, inner);
}

// weaponHeight is in hundredths, so 85 is read as 0.85.
const table_fixture::Attrs kWeaponOwn = {{"weaponHeight", "85"}, {"buffRate", "10,20"}, {"buffType", "1,0"}};
// These belong to the data child, not to the Item. Its buffPro fills m_KangxingProbability, while
// buffRate on the Item fills m_buffProbability; the different numbers keep a mix-up from passing.
const table_fixture::Attrs kWeaponData = {
    {"minatk", "10"}, {"maxatk", "20"}, {"atktype", "1"}, {"kangxingAtk", "1,2,3"}, {"chargeTime", "1.5"},
    {"durabilityOff", "1"}, {"durability", "300"}, {"costrepaire", "2"}, {"spinebone", "hand_r,back"},
    {"spineimg", "knife,sheath"}, {"spineAnima", "Melee1"}, {"isCanReset", "1"}, {"angleMin", "4"},
    {"anglemMax", "30"}, {"bulletNum", "1"}, {"beatBack", "0.5"}, {"beatBackDealy", "0.1"}, {"buffPro", "5,6"}};
// Only two of the three possible defense entries are given, so the third must read as 0. The
// resistances are percentages: 15 becomes 0.15.
const table_fixture::Attrs kEquipData = {{"defense", "5,3"},     {"kangxingDef", "15,0,30"}, {"durabilityOff", "1"},
                                         {"durability", "100"}, {"isCanReset", "2"},        {"costrepaire", "3"}};
// Shared by food and herbs. The fraction in addhp shows where the value is kept whole and where it
// is cut.
const table_fixture::Attrs kRestoreData = {{"addhp", "12.7"}, {"addpower", "5"}, {"removebuff", "1,0,0,1"}};
const table_fixture::Attrs kAmmoData = {{"minatk", "3"}, {"maxatk", "4"}, {"kangxingAtk", "0,0,7"}, {"atktype", "4"}};

// The default document is valid as it stands: each id is used once and each type belongs to its
// section. A replacement must keep to both rules unless breaking them is the point of the test,
// because the reader stops at the first fault.
struct Sections {
  std::string base = item("1", "0", {}, {});
  std::string weapons = item("4401", "6", {{"des", "%c-%d fire %e/%f/%g dur %n"}}, kWeaponOwn, {}, kWeaponData);
  std::string equips = item("189", "1", {{"des", "%n %h %i %j %k %l %m"}}, {}, {}, kEquipData);
  std::string foods = item("8", "8", {{"des", "hp %a pow %b"}}, {}, {}, kRestoreData);
  std::string herbs = item("50", "7", {}, {}, {}, kRestoreData);
  std::string ammos = item("5304", "9", {{"des", "%c-%d %g"}}, {}, {}, kAmmoData);
  std::string draws = item("155", "10", {}, {});
  std::string specials = item("241", "11", {}, {});
  // Leaves out the Weapons element itself; an empty weapons string would still write the section,
  // only without items.
  bool dropWeapons = false;

  std::string xml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Materials>";
    out += "<BaseMaterias>" + base + "</BaseMaterias>";
    // The sections are written in a fixed order, which is also the order in which their records
    // reach the table.
    if (!dropWeapons) out += "<Weapons>" + weapons + "</Weapons>";
    out += "<Equips>" + equips + "</Equips><Foods>" + foods + "</Foods><Herbs>" + herbs + "</Herbs>";
    out += "<Ammos>" + ammos + "</Ammos><Draws>" + draws + "</Draws><Specials>" + specials + "</Specials>";
    return out + "</Materials>";
  }
};

// A data error passes through to the caller and the half-filled table is lost with it, so the
// tests that look at either call the reader themselves.
MaterialTable load(const Sections& s) {
  MaterialTable t;
  readMaterialTable(t, s.xml(), kFile);
  return t;
}

}  // namespace

TEST(MaterialTable, GoodTableGivesEachSectionItsRecordClass) {
  MaterialTable t = load(Sections{});
  ASSERT_EQ(t.size(), 8u);
  std::vector<int> order;
  for (auto& [id, rec] : t) order.push_back(id);
  // The table keeps the order of the document, not that of the ids: 4401 comes before 189.
  EXPECT_EQ(order, (std::vector<int>{1, 4401, 189, 8, 50, 5304, 155, 241}));
  // find gives a pointer to the stored shared pointer, and the cast of the raw pointer gives null
  // for a record of another class.
  EXPECT_NE(dynamic_cast<WeaponData*>(t.find(4401)->get()), nullptr);
  EXPECT_NE(dynamic_cast<EquipData*>(t.find(189)->get()), nullptr);
  EXPECT_NE(dynamic_cast<FoodData*>(t.find(8)->get()), nullptr);
  EXPECT_NE(dynamic_cast<HerbData*>(t.find(50)->get()), nullptr);
  // A herb is read from the same data attributes as food, yet its record must not pass as food.
  EXPECT_EQ(dynamic_cast<FoodData*>(t.find(50)->get()), nullptr);
  EXPECT_NE(dynamic_cast<AmmoData*>(t.find(5304)->get()), nullptr);
  EXPECT_NE(dynamic_cast<DrawData*>(t.find(155)->get()), nullptr);
  const MaterialData& base = **t.find(1);
  EXPECT_EQ(base.m_Name, "N1");
  EXPECT_EQ(base.m_icon, "ui/icon/1");
  EXPECT_EQ(base.m_Capacity, 20);
  EXPECT_EQ(base.m_makeTime, -1);
  EXPECT_FALSE(base.needCompos());
}

TEST(MaterialTable, WeaponFieldsAndDescription) {
  MaterialTable t = load(Sections{});
  // The first star follows the pointer from find, the second the shared pointer. A cast to a
  // reference throws on a wrong class, so the fields below are never read from one.
  auto& w = dynamic_cast<WeaponData&>(**t.find(4401));
  EXPECT_FLOAT_EQ(w.m_wpHeight, 0.85f);
  EXPECT_EQ(w.m_buffProbability, (std::vector<int>{10, 20}));
  EXPECT_EQ(w.m_buffType, (std::vector<int>{1, 0}));
  EXPECT_EQ(w.m_atkType, vorn::attack_typ_cuting);
  EXPECT_DOUBLE_EQ(w.m_MaxChargeTime, 1.5);
  EXPECT_EQ(w.Durability(), 300);
  EXPECT_EQ(w.costRepairMaterial(), 2);
  EXPECT_TRUE(w.isCanReset);
  EXPECT_EQ(w.m_boneName, (std::vector<std::string>{"hand_r", "back"}));
  EXPECT_EQ(w.m_boneimg, (std::vector<std::string>{"knife", "sheath"}));
  EXPECT_EQ(w.angleMin, 4);
  EXPECT_EQ(w.angleMax, 30);
  EXPECT_FLOAT_EQ(w.mBeatback, 0.5f);
  EXPECT_FLOAT_EQ(w.mBeatbackDelay, 0.1f);
  EXPECT_EQ(w.m_KangxingProbability, (std::vector<int>{5, 6}));
  // %c and %d are the damage range 10 and 20, %e to %g the three kangxingAtk entries 1, 2 and 3,
  // and %n the durability 300.
  EXPECT_EQ(w.m_Describ, "10-20 fire 1/2/3 dur 300");
  EXPECT_FLOAT_EQ(w.m_atkDis, 0.0f);
}

// Every placeholder of a description is filled, wherever and however often it stands; other
// "%" signs stay as written.
TEST(MaterialTable, DescriptionPlaceholders) {
  struct Case {
    const char* des;
    const char* filled;
  };
  // Numbers are put in without any separator, so "%c%d" with -4 and 20 gives "-420". In "%%c" the
  // first sign stays and the rest is still a placeholder, which gives "%-4".
  for (auto [des, filled] : std::vector<Case>{{"", ""},
                                              {"no numbers", "no numbers"},
                                              {"%c", "-4"},
                                              {"%c%d and %c again", "-420 and -4 again"},
                                              {"%%c 100% %x %", "%-4 100% %x %"},
                                              {"durability %n", "durability %n"}}) {  // ammunition has none
    AmmoData a;
    // The damage must not be zero here, or the sentence around %c and %d would be dropped, as the
    // next test shows.
    a.m_minAtk = -4;
    a.m_maxAtk = 20;
    a.m_Describ = des;
    a.replaceAttr();
    EXPECT_EQ(a.m_Describ, filled) << des;
  }
}

// A card tells only what applies to the item's kind: bait and lures (ammunition of no damage),
// food and materials leave their description's damage line out instead of reading "0-0".
TEST(MaterialTable, ADamageLineGoesWhereThereIsNoDamage) {
  struct Case {
    const char* what;
    // The shared base pointer keeps the record's real class, so one list can hold different kinds
    // and replaceAttr is tested on each through it.
    std::shared_ptr<MaterialData> record;
    int minAtk, maxAtk;
    const char* des;
    const char* shown;
  };
  // Just the sentence with the damage goes, and its neighbours close up: "Cheap. Damage %c-%d.
  // Fire %e." becomes "Cheap. Fire 0." A "#" line break before it goes along, and the Chinese full
  // stop ends a sentence too. The range must be 0 to 0 for this; 0 to 2 is kept as "Damage 0-2."
  const Case cases[] = {
      {"bait", std::make_shared<AmmoData>(), 0, 0, "Fish love it. Damage %c-%d.", "Fish love it."},
      {"a lure, in Chinese", std::make_shared<AmmoData>(), 0, 0, "闪亮的拟饵，能钓大鱼。伤害%c-%d。", "闪亮的拟饵，能钓大鱼。"},
      {"a line break before it", std::make_shared<AmmoData>(), 0, 0, "Fish love it.#Damage %c-%d", "Fish love it."},
      {"the line between others", std::make_shared<AmmoData>(), 0, 0, "Cheap. Damage %c-%d. Fire %e.", "Cheap. Fire 0."},
      {"an arrow keeps its damage", std::make_shared<AmmoData>(), 3, 4, "Sharp. Damage %c-%d.", "Sharp. Damage 3-4."},
      {"a weapon of 0 to 2 keeps it", std::make_shared<WeaponData>(), 0, 2, "Damage %c-%d.", "Damage 0-2."},
      {"food", std::make_shared<FoodData>(), 0, 0, "Tasty. Damage %c-%d. Restores %a HP.", "Tasty. Restores 0 HP."},
      {"a material", std::make_shared<MaterialData>(), 0, 0, "Dry wood. Damage %c-%d.", "Dry wood."},
  };
  for (const Case& c : cases) {
    // Only ammunition and weapons take the damage numbers of the case; for food and plain
    // materials these are not used.
    if (auto* a = dynamic_cast<AmmoData*>(c.record.get())) {
      a->m_minAtk = c.minAtk;
      a->m_maxAtk = c.maxAtk;
      // Three entries give %e, %f and %g a number to show, here 0.
      a->m_kangxingAtk = {0, 0, 0};
    }
    if (auto* w = dynamic_cast<WeaponData*>(c.record.get())) {
      w->m_minAtk = c.minAtk;
      w->m_maxAtk = c.maxAtk;
      w->m_kangxingAtk = {0, 0, 0};
    }
    c.record->m_Describ = c.des;
    c.record->replaceAttr();
    EXPECT_EQ(c.record->m_Describ, c.shown) << c.what;
  }
  // Through the reader, a material's record too.
  Sections s;
  s.base = item("1", "0", {{"des", "Dry wood. Damage %c-%d."}}, {});
  // The table returned by load lives to the end of this statement, so nothing found in it may be
  // kept longer.
  EXPECT_EQ((*load(s).find(1))->m_Describ, "Dry wood.");
}

// No card of the game reads a damage of 0-0 or a placeholder left unfilled.
TEST(MaterialTable, NoShippedDescriptionReadsNoDamageOrAnUnfilledDamage) {
  for (const char* file : {"materials_en.xml", "materials.xml"}) {
    // A file that does not open leaves the text empty, and the reader throws on that, so a wrong
    // path cannot pass unnoticed.
    std::ifstream in(std::string(SOURCE_ROOT) + "/assets/Resources/xmlData/" + file);
    std::stringstream xml;
    xml << in.rdbuf();
    MaterialTable t;
    readMaterialTable(t, xml.str(), file);
    // Guards the loop below, which would pass without a single check on an empty table. 50 is a
    // lower limit, not the exact number of items.
    ASSERT_GT(t.size(), 50u) << file;
    for (const auto& [id, record] : t) {
      const std::string& des = record->m_Describ;
      for (const char* wrong : {"Damage 0-0", "伤害0-0", "%c", "%d"})
        EXPECT_EQ(des.find(wrong), std::string::npos) << file << " item " << id << ": " << des;
    }
  }
}

TEST(MaterialTable, ItemEdgeCases) {
  struct Case {
    const char* what;
    Sections s;
    // A plain function pointer is enough because the checks capture nothing; they see only the
    // table they are given.
    void (*check)(const MaterialTable&);
  };
  Sections w100, noBones, recipe, plain;
  // Each variant rebuilds one item and leaves the other sections at their valid defaults.
  w100.weapons = item("4401", "6", {{"weaponHeight", "100"}}, kWeaponOwn, {{"isCanReset", "2"}}, kWeaponData);
  // With spineimg left out altogether, the load succeeds only if the reader does not ask for it
  // once spinebone is empty.
  noBones.weapons = item("4401", "6", {}, kWeaponOwn, {{"spinebone", ""}, {"spineimg", std::nullopt}}, kWeaponData);
  // Two materials against three counts: the lists are not matched to each other in length.
  recipe.base = item("1", "0", {{"needMaterial", "3,5"}, {"needMaterialNum", "2,4,6"}}, {});
  plain.weapons = item("4401", "6", {{"des", "no placeholders"}}, kWeaponOwn, {}, kWeaponData);
  std::vector<Case> cases = {
      {"weaponHeight 100 gives 1; isCanReset 2 gives false", w100,
       [](const MaterialTable& t) {
         auto& w = dynamic_cast<WeaponData&>(**t.find(4401));
         EXPECT_FLOAT_EQ(w.m_wpHeight, 1.0f);
         EXPECT_FALSE(w.isCanReset);
       }},
      {"empty spinebone: no points and spineimg not read", noBones,
       [](const MaterialTable& t) {
         auto& w = dynamic_cast<WeaponData&>(**t.find(4401));
         EXPECT_TRUE(w.m_boneName.empty());
         EXPECT_TRUE(w.m_boneimg.empty());
       }},
      {"a recipe and its counts sized to their own entries", recipe,
       [](const MaterialTable& t) {
         const MaterialData& m = **t.find(1);
         EXPECT_TRUE(m.needCompos());
         EXPECT_EQ(m.m_productMaterialNum, (std::vector<int>{2, 4, 6}));
         EXPECT_EQ(m.getProductMaterialNum(2), 6);
         // An index past the end of the counts gives 0 and does not throw.
         EXPECT_EQ(m.getProductMaterialNum(7), 0);
       }},
      {"a description without placeholders stays", plain,
       [](const MaterialTable& t) { EXPECT_EQ((*t.find(4401))->m_Describ, "no placeholders"); }},
      {"armour lists, resistances and description", Sections{},
       [](const MaterialTable& t) {
         auto& e = dynamic_cast<EquipData&>(**t.find(189));
         EXPECT_EQ(e.getDefense(0), 5);
         EXPECT_EQ(e.getDefense(1), 3);
         // The attribute "5,3" has no third entry, so it reads as 0.
         EXPECT_EQ(e.getDefense(2), 0);
         EXPECT_FLOAT_EQ(e.getKangxingDef(0), 0.15f);
         EXPECT_FLOAT_EQ(e.getKangxingDef(2), 0.3f);
         EXPECT_FALSE(e.isCanReset);
         // %n is the durability 100, %h to %j the defenses 5, 3 and 0, and %k to %m the
         // resistances. These are shown as the percentages 15, 0 and 30, although getKangxingDef
         // gives 0.15, 0 and 0.3.
         EXPECT_EQ(e.m_Describ, "100 5 3 0 15 0 30");
       }},
      {"food: truncated placeholders and a four-entry removebuff", Sections{},
       [](const MaterialTable& t) {
         auto& f = dynamic_cast<FoodData&>(**t.find(8));
         EXPECT_FLOAT_EQ(f.m_addPlayerHp, 12.7f);
         // Only the shown number is cut to 12; the field keeps 12.7.
         EXPECT_EQ(f.m_Describ, "hp 12 pow 5");
         EXPECT_EQ(f.mRemoveBuffer, (std::vector<int>{1, 0, 0, 1}));
       }},
      {"ammunition fields and description", Sections{},
       [](const MaterialTable& t) {
         auto& a = dynamic_cast<AmmoData&>(**t.find(5304));
         EXPECT_EQ(a.m_atkType, vorn::attack_typ_bullet);
         EXPECT_EQ(a.getKangxingAtk(2), 7);
         EXPECT_EQ(a.m_Describ, "3-4 7");
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The loaded table lives until the check returns, so references taken inside the check stay
    // valid.
    c.check(load(c.s));
  }
}

TEST(MaterialTable, FatalErrorsNameTheFileElementAndAttribute) {
  struct Case {
    const char* what;
    Sections s;
    std::string element;    // a piece the error's element must hold
    std::string attribute;  // the error's attribute
  };
  // Starts from the valid defaults and applies one change, so that a whole case fits into the list
  // below.
  auto with = [](auto change) {
    Sections s;
    change(s);
    return s;
  };
  // Each document has one fault, so the reported place is certain. The attribute is empty where a
  // whole element is missing, and otherwise names the one at fault.
  std::vector<Case> cases = {
      {"missing section", with([](Sections& s) { s.dropWeapons = true; }), "Materials", ""},
      {"missing common attribute", with([](Sections& s) { s.base = item("1", "0", {{"capacity", std::nullopt}}, {}); }),
       "BaseMaterias[0]/Item[0] ID=1", "capacity"},
      {"not a number", with([](Sections& s) { s.base = item("1", "0", {{"star", "two"}}, {}); }), "Item[0] ID=1",
       "star"},
      {"comma decimal", with([](Sections& s) {
         // "1,5" has to be refused as a whole, not read as 1 up to the comma.
         s.weapons = item("4401", "6", {}, kWeaponOwn, {{"chargeTime", "1,5"}}, kWeaponData);
       }),
       "Item[0] ID=4401/data[0]", "chargeTime"},
      {"empty list", with([](Sections& s) { s.base = item("1", "0", {{"needMaterial", ""}}, {}); }), "ID=1",
       "needMaterial"},
      {"missing data element", with([](Sections& s) { s.foods = item("8", "8", {}, {}); }), "Foods[0]/Item[0] ID=8", ""},
      {"fewer than three element damages", with([](Sections& s) {
         // Element damage needs three entries, so two are a fault and are not filled up with
         // zeros.
         s.ammos = item("5304", "9", {}, {}, {{"kangxingAtk", "1,2"}}, kAmmoData);
       }),
       "ID=5304", "kangxingAtk"},
      {"armour list of four", with([](Sections& s) {
         // Here three is the upper limit: the default "5,3" is accepted and a fourth entry is not.
         s.equips = item("189", "1", {}, {}, {{"defense", "1,2,3,4"}}, kEquipData);
       }),
       "ID=189", "defense"},
      {"repeated id", with([](Sections& s) { s.specials = item("1", "11", {}, {}); }), "Specials[0]/Item[0] ID=1", "ID"},
      {"kind outside its section", with([](Sections& s) { s.draws = item("155", "6", {}, {}); }), "ID=155", "type"},
      {"no item kind at all", with([](Sections& s) { s.base = item("1", "50", {}, {}); }), "ID=1", "type"},
      {"no kind of hit", with([](Sections& s) {
         // An unknown hit kind is refused on reading. The two cases before it do the same for the
         // item's type: 6 is valid for a weapon but not among the draws, and 50 is no kind in any
         // section.
         s.ammos = item("5304", "9", {}, {}, {{"atktype", "-7"}}, kAmmoData);
       }),
       "ID=5304/data[0]", "atktype"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    MaterialTable t;
    try {
      readMaterialTable(t, c.s.xml(), kFile);
      // Reached only when the reader returns without throwing.
      ADD_FAILURE() << "no error";
    } catch (const DataLoadError& e) {
      EXPECT_EQ(e.error().file, kFile);
      // The element is matched in part because the reader reports a whole path, such as
      // "Foods[0]/Item[0] ID=8"; the file and the attribute must match exactly.
      EXPECT_NE(e.error().element.find(c.element), std::string::npos) << e.error().element;
      EXPECT_EQ(e.error().attribute, c.attribute);
      EXPECT_NE(std::string(e.what()).find(kFile), std::string::npos);
    }
  }
}

TEST(MaterialTable, UnreadableXmlAndMissingRoot) {
  // An unclosed document, a wrong root and an empty text all end in the same type of error as a
  // bad value.
  for (const char* xml : {"<Materials><BaseMaterias>", "<Other/>", ""}) {
    SCOPED_TRACE(xml);
    MaterialTable t;
    EXPECT_THROW(readMaterialTable(t, xml, kFile), DataLoadError);
  }
}

TEST(MaterialTable, RecordsBeforeTheFaultStay) {
  Sections s;
  // The reader writes straight into the caller's table and takes nothing back on a fault. The base
  // and weapon sections come before the equips, so 1 and 4401 are in; 189 fails while being read
  // and is not added, and the foods with 8 are not reached.
  s.equips = item("189", "1", {}, {}, {{"durability", "x"}}, kEquipData);
  MaterialTable t;
  EXPECT_THROW(readMaterialTable(t, s.xml(), kFile), DataLoadError);
  EXPECT_TRUE(t.contains(1));
  EXPECT_TRUE(t.contains(4401));
  EXPECT_FALSE(t.contains(189));
  EXPECT_FALSE(t.contains(8));
}
