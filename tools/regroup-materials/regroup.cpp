/*
 * Walks the flat items once, picks a family by each item's numeric "type" and appends a reduced
 * copy to that family's group. The Family tables say which attributes are copied into "data" and
 * which are taken off, and reduce applies them to one copy. regroupMaterials first makes the
 * groups that are not there yet, then fills them in a copy of the root element. The document and
 * the caller's counts are set only after the last item has passed, so a fault in one item stops
 * the whole run.
 */
#include "tools/regroup-materials/regroup.hpp"

#include <array>
#include <charconv>
#include <vector>

using vorn::Common::XmlDocument;
using vorn::Common::XmlNode;

namespace {

// The attributes the tool sorts: each family keeps some on the item, copies some into "data"
// and takes the rest off.
const std::vector<std::string> kSorted{"addhp",       "addpower", "costrepaire",   "minatk",     "maxatk",
                                       "atktype",     "kangxingAtk", "defense",    "kangxingDef", "durabilityOff",
                                       "durability",  "chargeTime"};

// Names in "data" and "optional" are copied, not moved: they stay on the item as well unless
// "removed" lists them.
struct Family {
  const char* group;
  std::vector<std::string> data;      // copied into "data", in this order; required
  std::vector<std::string> optional;  // then these, when the item has them (the loader reads them there)
  std::vector<std::string> removed;
};

// Groups not yet in the table are appended in this order. A group that familyOf names must be
// listed here, or one newly made for it would be dropped at the end.
const std::array<const char*, 8> kGroups{"BaseMaterias", "Weapons", "Equips", "Foods",
                                         "Herbs",        "Ammos",   "Draws",  "Specials"};

// Three kinds with different groups share this entry, so it names none and familyOf supplies the
// name. The null also tells reduce to build no "data" child.
const Family kPlain{nullptr, {}, {}, kSorted};
const Family kArmour{"Equips",
                     {"defense", "kangxingDef", "costrepaire", "durabilityOff", "durability"},
                     {"isCanReset"},
                     {"addhp", "addpower", "minatk", "maxatk", "atktype", "kangxingAtk", "chargeTime"}};
const Family kWeapon{"Weapons",
                     {"costrepaire", "minatk", "maxatk", "atktype", "kangxingAtk", "durabilityOff", "durability",
                      "chargeTime"},
                     {"spinebone", "spineimg", "spineAnima", "isCanReset", "angleMin", "anglemMax", "bulletNum",
                      "beatBack", "beatBackDealy", "buffPro"},
                     {"addhp", "addpower", "defense", "kangxingDef"}};
const std::vector<std::string> kRestoreRemoved{"costrepaire", "minatk",      "maxatk",        "atktype",
                                               "kangxingAtk", "defense",     "kangxingDef",   "durabilityOff",
                                               "durability",  "chargeTime"};
const Family kHerb{"Herbs", {"addhp", "addpower"}, {"removebuff"}, kRestoreRemoved};
const Family kFood{"Foods", {"addhp", "addpower"}, {"removebuff"}, kRestoreRemoved};
const Family kAmmo{"Ammos",
                   {"minatk", "maxatk", "kangxingAtk", "atktype"},
                   {},
                   {"addhp", "addpower", "defense", "costrepaire", "durabilityOff", "chargeTime", "durability"}};

// The family of an item kind, null for a kind the tool leaves alone.
const Family* familyOf(int type, const char*& group) {
  // Kind 6 gives "Weapons" and kWeapon; kind 12 or -1 gives null and leaves "group" untouched.
  switch (type) {
    case 0: group = "BaseMaterias"; return &kPlain;
    case 10: group = "Draws"; return &kPlain;
    case 11: group = "Specials"; return &kPlain;
    case 1: case 2: case 3: case 4: case 5: group = kArmour.group; return &kArmour;
    case 6: group = kWeapon.group; return &kWeapon;
    case 7: group = kHerb.group; return &kHerb;
    case 8: group = kFood.group; return &kFood;
    case 9: group = kAmmo.group; return &kAmmo;
    default: return nullptr;
  }
}

// IDs are compared as text, so "7" and "07" differ. Copies made earlier in the same run count too:
// of two flat items with the same ID and group, the second is skipped.
bool holdsId(const XmlNode& group, const std::string& id) {
  for (const XmlNode& n : group.children) {
    const std::string* other = n.isElement("Item") ? n.attribute("ID") : nullptr;
    if (other && *other == id) return true;
  }
  return false;
}

std::string where(const XmlNode& item, size_t position) {
  const std::string* id = item.attribute("ID");
  return "Materials/Item[" + std::to_string(position) + "]" + (id ? " ID=" + *id : "");
}

// The copy of an item as its family keeps it; "" or what it lacks.
std::string reduce(XmlNode& copy, const Family& family) {
  XmlNode data = XmlNode::element("data");
  for (const std::string& name : family.data) {
    const std::string* value = copy.attribute(name);
    // Returns before the copy is changed; the caller then gives up the whole run.
    if (!value) return "lacks \"" + name + "\", which its group keeps under \"data\"";
    data.attributes.emplace_back(name, *value);
  }
  for (const std::string& name : family.optional)
    if (const std::string* value = copy.attribute(name)) data.attributes.emplace_back(name, *value);
  for (const std::string& name : family.removed) copy.removeAttribute(name);
  if (family.group) {
    // An item may bring a "data" child of its own; the one built above replaces it.
    std::erase_if(copy.children, [](const XmlNode& n) { return n.isElement("data"); });
    copy.children.push_back(std::move(data));
  }
  return "";
}

}  // namespace

std::string regroupMaterials(XmlDocument& document, RegroupCount& count) {
  XmlNode* root = document.root();
  if (!root) return "";  // a document without children is written back as it is
  if (root->name != "Materials") return "the root element is \"" + root->name + "\", not \"Materials\"";
  XmlNode materials = *root;  // worked on aside: a fault leaves the document as it was
  std::vector<XmlNode> added;
  auto groupNamed = [&](const char* name) -> XmlNode& {
    if (XmlNode* existing = materials.child(name)) return *existing;
    for (XmlNode& n : added)
      if (n.name == name) return n;
    return added.emplace_back(XmlNode::element(name));
  };
  // Makes every group before the first item, even those that stay empty. Later calls then find
  // their group and do not grow "added", which could move its elements and break references into
  // it.
  for (const char* name : kGroups) groupNamed(name);
  RegroupCount counted;
  size_t position = 0;
  for (const XmlNode& item : root->children) {
    if (!item.isElement("Item")) continue;
    // Counts "Item" children from 0, including those passed over below, so the third one is always
    // Item[2].
    const std::string at = where(item, position++);
    const std::string* type = item.attribute("type");
    if (!type) return at + ": no \"type\"";
    int kind = 0;
    auto [end, ec] = std::from_chars(type->data(), type->data() + type->size(), kind);
    // from_chars stops at the first character it cannot use: "6a" yields 6 but ends early and is
    // refused. Empty text, a leading space and a number too large for int fail as well.
    if (ec != std::errc{} || end != type->data() + type->size()) return at + ": the type \"" + *type + "\" is no whole number";
    const char* groupName = nullptr;
    const Family* family = familyOf(kind, groupName);
    if (!family) continue;
    XmlNode& group = groupNamed(groupName);
    const std::string* id = item.attribute("ID");
    if (id && holdsId(group, *id)) {
      ++counted.skipped;
      continue;
    }
    XmlNode copy = item;
    if (std::string fault = reduce(copy, *family); !fault.empty()) return at + ": " + fault;
    group.children.push_back(std::move(copy));
    ++counted.copied;
  }
  for (const char* name : kGroups) {
    for (XmlNode& n : added)
      if (n.name == name) materials.children.push_back(std::move(n));
  }
  *root = std::move(materials);
  count = counted;
  return "";
}
