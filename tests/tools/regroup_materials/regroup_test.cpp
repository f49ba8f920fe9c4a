// The items table regrouped from its flat form: what each family keeps, that the items loader
// reads the result, that a second run changes nothing, and the tool's faults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/common/equip_data.hpp"
#include "framework/common/food_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/common/weapon_data.hpp"
#include "tools/regroup-materials/regroup.hpp"

namespace {

using vorn::Common::XmlDocument;
using vorn::Common::XmlNode;

// Attributes given to every complete item in these tests. In des, the loader puts the attack range
// and the durability in place of %c, %d and %n. Each fragment ends with a space so that the pieces
// can be joined directly.
const std::string kCommon =
    "name=\"n\" des=\"Damage %c-%d, lasts %n.\" icon=\"ui/item/item_1\" needMaterial=\"-1\" needMaterialNum=\"0\" "
    "controlId=\"0\" controlLevel=\"0\" maketime=\"-1\" star=\"1\" sellPrice=\"8\" capacity=\"1\" prodectNum=\"1\" ";
// Attributes that only some families keep. Items of several families are given all of them, so a
// test can see which ones the regrouping leaves out.
const std::string kSorted =
    "addhp=\"5\" addpower=\"6\" costrepaire=\"1\" minatk=\"8\" maxatk=\"14\" atktype=\"1\" kangxingAtk=\"0,0,3\" "
    "defense=\"2,1\" kangxingDef=\"15,0,30\" durabilityOff=\"1\" durability=\"200\" chargeTime=\"0.6\" ";
// A weapon is type 6. This string is built from the two above, so it has to stay below them:
// constants in one file are initialised in the order they are written.
const std::string kWeapon =
    "<Item ID=\"33\" type=\"6\" " + kCommon + kSorted +
    "weaponHeight=\"95\" buffRate=\"10,0\" buffType=\"1,0\" spinebone=\"weapon\" spineimg=\"w_33\" spineAnima=\"Melee1\" "
    "isCanReset=\"1\" angleMin=\"0\" anglemMax=\"0\" bulletNum=\"1\" beatBack=\"0.3\" beatBackDealy=\"0.1\" buffPro=\"0,0\"/>";

std::string table(const std::string& items) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Materials>\n" + items + "\n</Materials>\n";
}

// The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
// returns a value. A failed parse is therefore reported and an empty document returned.
XmlDocument parse(const std::string& text) {
  std::string error;
  auto doc = vorn::Common::parseXmlDocument(text, error);
  EXPECT_TRUE(doc) << error;
  return doc ? *doc : XmlDocument{};
}

// Parses the text, regroups the document in place and writes it out again. An empty string from
// regroupMaterials means success, so any fault fails the calling test here. The count is handed
// over only when a caller asks for it.
std::string regrouped(const std::string& text, RegroupCount* count = nullptr) {
  XmlDocument doc = parse(text);
  RegroupCount counted;
  EXPECT_EQ(regroupMaterials(doc, counted), "");
  if (count) *count = counted;
  return vorn::Common::writeXmlDocument(doc);
}

// Names are returned in document order, so comparing the lists also pins the order of the
// elements.
std::vector<std::string> names(const XmlNode& node) {
  std::vector<std::string> out;
  for (const XmlNode& c : node.children) out.push_back(c.name);
  return out;
}

// Keeps the order in which the attributes are written, which the comparisons below rely on.
std::vector<std::string> attributeNames(const XmlNode& node) {
  std::vector<std::string> out;
  for (const auto& [name, value] : node.attributes) out.push_back(name);
  return out;
}

// The flat item stays at the root unchanged, and a trimmed copy appears in its group. The copy
// loses what a weapon does not use, and its single child element holds the weapon's own
// attributes. The loader is then run on the result, flat item and groups together.
TEST(RegroupMaterials, OneWeaponBecomesTheItemItsGroupsAndATableTheLoaderReads) {
  const std::string flat = table(kWeapon);
  const std::string out = regrouped(flat);
  XmlDocument doc = parse(out);
  const XmlNode& root = *doc.root();
  EXPECT_EQ(names(root), (std::vector<std::string>{"Item", "BaseMaterias", "Weapons", "Equips", "Foods", "Herbs",
                                                   "Ammos", "Draws", "Specials"}));
  EXPECT_EQ(root.children[0].attributes, parse(flat).root()->children[0].attributes);
  // All eight groups are written even when empty; only Weapons has an entry here. Index 0 is the
  // flat item, so the loop starts at 1.
  for (size_t i = 1; i < root.children.size(); ++i)
    EXPECT_EQ(root.children[i].children.size(), root.children[i].name == "Weapons" ? 1u : 0u) << root.children[i].name;
  // Index 2 is Weapons, after the flat item and BaseMaterias.
  const XmlNode& copy = root.children[2].children[0];
  for (const char* gone : {"addhp", "addpower", "defense", "kangxingDef"}) EXPECT_EQ(copy.attribute(gone), nullptr) << gone;
  ASSERT_EQ(copy.children.size(), 1u);
  // The child element has exactly these attributes in this order; weaponHeight, buffRate and
  // buffType are not among them.
  EXPECT_EQ(attributeNames(copy.children[0]),
            (std::vector<std::string>{"costrepaire", "minatk", "maxatk", "atktype", "kangxingAtk", "durabilityOff",
                                      "durability", "chargeTime", "spinebone", "spineimg", "spineAnima", "isCanReset",
                                      "angleMin", "anglemMax", "bulletNum", "beatBack", "beatBackDealy", "buffPro"}));
  vorn::Common::MaterialTable items;
  ASSERT_NO_THROW(vorn::Common::readMaterialTable(items, out, "materials"));
  auto weapon = std::dynamic_pointer_cast<vorn::Common::WeaponData>(*items.find(33));
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->m_maxAtk, 14);
  EXPECT_EQ(weapon->m_Durability, 200);
  EXPECT_EQ(weapon->m_boneName, std::vector<std::string>{"weapon"});
  EXPECT_TRUE(weapon->isCanReset);
  // The text shows the placeholders filled in from minatk 8, maxatk 14 and durability 200.
  EXPECT_EQ(weapon->m_Describ, "Damage 8-14, lasts 200.");
}

// One item of each remaining type, 0, 1, 7, 8, 9, 10 and 11; with the weapon of the test above,
// that makes one for each of the eight groups. Five of them carry the full kSorted set, so what is
// missing afterwards was removed by the regrouping.
TEST(RegroupMaterials, EachFamilyKeepsWhatItsLoaderReads) {
  const std::string items = "<Item ID=\"48\" type=\"1\" " + kCommon + kSorted + "isCanReset=\"1\"/>\n" +
                            "<Item ID=\"8\" type=\"8\" " + kCommon + kSorted + "removebuff=\"0,1,0\"/>\n" +
                            "<Item ID=\"20\" type=\"7\" " + kCommon + kSorted + "removebuff=\"1,0,0\"/>\n" +
                            "<Item ID=\"9\" type=\"9\" " + kCommon + kSorted + "/>\n" +
                            "<Item ID=\"1\" type=\"0\" " + kCommon + kSorted + "/>\n" +
                            "<Item ID=\"60\" type=\"10\" " + kCommon + "/>\n<Item ID=\"70\" type=\"11\" " + kCommon + "/>";
  const std::string out = regrouped(table(items));
  XmlDocument doc = parse(out);
  const XmlNode& equip = doc.root()->child("Equips")->children[0];
  EXPECT_NE(equip.attribute("defense"), nullptr);  // the armour keeps its own attributes on the item too
  // The defence attributes come first and the durability ones after them; the attack values given
  // to this item do not appear.
  EXPECT_EQ(attributeNames(equip.children[0]),
            (std::vector<std::string>{"defense", "kangxingDef", "costrepaire", "durabilityOff", "durability", "isCanReset"}));
  EXPECT_EQ(attributeNames(doc.root()->child("Foods")->children[0].children[0]),
            (std::vector<std::string>{"addhp", "addpower", "removebuff"}));
  // Ammunition keeps its attributes on the item itself, so these checks look there and not at a
  // child element.
  const XmlNode& ammo = doc.root()->child("Ammos")->children[0];
  EXPECT_NE(ammo.attribute("kangxingDef"), nullptr);
  EXPECT_EQ(ammo.attribute("durability"), nullptr);
  const XmlNode& base = doc.root()->child("BaseMaterias")->children[0];
  EXPECT_EQ(base.attribute("minatk"), nullptr);
  // A base material gets no child element at all.
  EXPECT_TRUE(base.children.empty());
  vorn::Common::MaterialTable read;
  ASSERT_NO_THROW(vorn::Common::readMaterialTable(read, out, "materials"));
  // The text holds each item twice, flat and grouped, yet the loader ends up with seven, so the
  // two forms are not counted separately.
  EXPECT_EQ(read.size(), 7u);
  auto armour = std::dynamic_pointer_cast<vorn::Common::EquipData>(*read.find(48));
  EXPECT_TRUE(armour && armour->isCanReset);
  auto food = std::dynamic_pointer_cast<vorn::Common::FoodData>(*read.find(8));
  ASSERT_TRUE(food);
  EXPECT_EQ(food->mRemoveBuffer, (std::vector<int>{0, 1, 0}));
}

// On the second run the weapon's copy is already in its group, so it is counted as skipped and not
// copied again, and the text comes out identical.
TEST(RegroupMaterials, ASecondRunChangesNothing) {
  RegroupCount first, second;
  const std::string once = regrouped(table(kWeapon), &first);
  const std::string twice = regrouped(once, &second);
  EXPECT_EQ(twice, once);
  EXPECT_EQ(first.copied, 1);
  EXPECT_EQ(second.copied, 0);
  EXPECT_EQ(second.skipped, 1);
  // The grouped form alone, as the game ships it, stays as it is.
  XmlDocument doc = parse(once);
  // Taking out the flat items leaves only the groups, so the next run has nothing to copy.
  std::erase_if(doc.root()->children, [](const XmlNode& n) { return n.isElement("Item"); });
  const std::string grouped = vorn::Common::writeXmlDocument(doc);
  EXPECT_EQ(regrouped(grouped), grouped);
}

// A good weapon stands before each faulty item, so a run that changed the document as it went
// along would be caught by the comparison at the end. The three faults are a missing type, a type
// that is not a number, and a type 8 item that has addhp but lacks other attributes of its family.
TEST(RegroupMaterials, AFaultyItemStopsTheRunBeforeAnythingChanges) {
  // The first two entries are made std::string explicitly because all elements of a braced list in
  // a range-for must have the same type.
  for (const std::string& item : {std::string("<Item ID=\"1\" name=\"x\"/>"), std::string("<Item ID=\"1\" type=\"six\"/>"),
                                  "<Item ID=\"2\" type=\"8\" " + kCommon + "addhp=\"1\"/>"}) {
    SCOPED_TRACE(item);
    XmlDocument doc = parse(table(kWeapon + "\n" + item));
    const std::string before = vorn::Common::writeXmlDocument(doc);
    RegroupCount count;
    EXPECT_NE(regroupMaterials(doc, count), "");
    EXPECT_EQ(vorn::Common::writeXmlDocument(doc), before);
  }
}

// The tool as a program, on a file of its own.
class RegroupTool : public ::testing::Test {
 protected:
  // The tool rewrites its file in place, so the process id in the name keeps parallel runs off
  // each other's file.
  void SetUp() override {
    file = std::filesystem::path(::testing::TempDir()) / ("regroup-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file) << table(kWeapon);
  }
  void TearDown() override { std::filesystem::remove(file); }
  // Standard error is merged into the output, so messages are seen whichever stream they go to.
  // The output is read to its end before the pipe is closed, which also waits for the tool. A pipe
  // that cannot be opened gives -1, which matches none of the expected statuses.
  int run(const std::string& options, std::string& output) {
    FILE* pipe = ::popen((std::string(REGROUP_TOOL) + " " + options + " " + file.string() + " 2>&1").c_str(), "r");
    char buffer[512];
    output.clear();
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    return pipe ? WEXITSTATUS(::pclose(pipe)) : -1;
  }
  // Reads the whole file afresh, so comparisons see what the tool left on disk.
  std::string content() const {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path file;
};

// The steps build on one another: --check on the flat table gives 1 and leaves the file alone, a
// plain run regroups it, --check then gives 0, and a further run changes nothing.
TEST_F(RegroupTool, PrintsTheVersionRegroupsInPlaceAndChecks) {
  std::string output;
  EXPECT_EQ(run("--check", output), 1);
  EXPECT_NE(output.find("regroup-materials: version 1.0"), std::string::npos) << output;
  EXPECT_EQ(content(), table(kWeapon));
  EXPECT_EQ(run("", output), 0) << output;
  const std::string once = content();
  EXPECT_NE(once.find("<Weapons>"), std::string::npos);
  EXPECT_EQ(run("--check", output), 0) << output;
  EXPECT_EQ(run("", output), 0);
  EXPECT_EQ(content(), once);
  // The root element is left unclosed, so this is not well-formed XML and the tool must report
  // failure through its exit status.
  std::ofstream(file) << "<Materials><Item type=\"x\"/>";
  EXPECT_EQ(run("", output), 1);
}

}  // namespace
