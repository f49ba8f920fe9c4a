/*
 * Reads XML tables strictly: a read finds an attribute, converts its text and returns the value,
 * and a fault throws a DataLoadError with the file, element path and attribute. XmlTable parses in
 * its constructor and owns the text and the parsed document; root() gives the first XmlElement,
 * and child look-ups lead down from there. Elements are light views that refer to the table's file
 * name and to their parent, so the table and the ancestor elements must outlive them. The string
 * views they return point into the table's text.
 */
#include "framework/common/xml_table.hpp"

#include <pugixml.hpp>

#include <algorithm>

#include "framework/common/culture.hpp"

namespace vorn::Common {

// The opaque handles of the header are the library's own node and attribute records: a handle is
// the record's address, cast back here, where the library is known.
namespace {

// A null handle gives an empty pugixml node, on which look-ups find nothing instead of failing.
pugi::xml_node nodeOf(const XmlNode* node) {
  return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(const_cast<XmlNode*>(node)));
}

// An empty node gives a null handle, which is how the child loops notice their end.
const XmlNode* handleOf(pugi::xml_node node) { return reinterpret_cast<const XmlNode*>(node.internal_object()); }

pugi::xml_attribute attributeOf(const XmlAttribute* attribute) {
  return pugi::xml_attribute(reinterpret_cast<pugi::xml_attribute_struct*>(const_cast<XmlAttribute*>(attribute)));
}

const XmlAttribute* handleOf(pugi::xml_attribute attribute) {
  return reinterpret_cast<const XmlAttribute*>(attribute.internal_object());
}

}  // namespace

struct XmlTable::Document {
  pugi::xml_document doc;
};

std::vector<std::string> textPieces(std::string_view text, char separator) {
  std::vector<std::string> out;
  // The count matches what forEachPiece delivers, so one allocation of the list is enough: "a,,b"
  // gives three pieces and "" gives one.
  out.reserve(pieceCount(text, separator));
  forEachPiece(text, separator, [&](std::string_view piece) { out.emplace_back(piece); });
  return out;
}

XmlElement::XmlElement(const XmlNode* node, const std::string& file, const XmlElement* parent, int index)
    : m_node(node), m_file(file), m_parent(parent), m_index(index) {}

const char* XmlElement::find(const char* attribute) const {
  // One call into the library per look-up: a parsed attribute always has a value (perhaps
  // empty), so as_string(nullptr) is null exactly when the attribute is missing.
  pugi::xml_attribute hint = attributeOf(m_hint);
  const char* value = nodeOf(m_node).attribute(attribute, hint).as_string(nullptr);
  m_hint = handleOf(hint);
  return value;
}

const XmlNode* XmlElement::firstChild(const char* name) const { return handleOf(nodeOf(m_node).child(name)); }

const XmlNode* XmlElement::nextSibling(const XmlNode* node, const char* name) {
  return handleOf(nodeOf(node).next_sibling(name));
}

const char* XmlElement::required(const char* attribute) const {
  const char* value = find(attribute);
  if (!value) fail(attribute, "missing attribute");
  return value;
}

std::string_view XmlElement::text(const char* attribute) const { return required(attribute); }

std::optional<std::string_view> XmlElement::optionalText(const char* attribute) const {
  const char* value = find(attribute);
  if (!value) return std::nullopt;
  return value;
}

void XmlElement::notInteger(const char* attribute, std::string_view text) const {
  fail(attribute, "\"" + std::string(text) + "\" is not an integer");
}

void XmlElement::outOfRange(const char* attribute, int value, int lowest, int highest) const {
  fail(attribute, std::to_string(value) + " is not from " + std::to_string(lowest) + " to " + std::to_string(highest));
}

int XmlElement::toInteger(const char* attribute, std::string_view piece) const {
  auto v = culture::parseInt(piece);
  // notInteger throws and never returns, so the dereference below is reached only with a value.
  if (!v) notInteger(attribute, piece);
  return *v;
}

int XmlElement::wholeInteger(const char* attribute, const char* value) const {
  auto v = culture::parseInt(value);
  if (!v) notInteger(attribute, value);
  return *v;
}

int XmlElement::integer(const char* attribute) const { return wholeInteger(attribute, required(attribute)); }

std::optional<int> XmlElement::optionalInteger(const char* attribute) const {
  const char* value = find(attribute);
  if (!value) return std::nullopt;
  return wholeInteger(attribute, value);
}

float XmlElement::decimal(const char* attribute) const {
  std::string_view s = text(attribute);
  auto v = culture::parseFloat(s);
  if (!v) fail(attribute, "\"" + std::string(s) + "\" is not a decimal number");
  return *v;
}

double XmlElement::decimalDouble(const char* attribute) const {
  std::string_view s = text(attribute);
  auto v = culture::parseDouble(s);
  if (!v) fail(attribute, "\"" + std::string(s) + "\" is not a decimal number");
  return *v;
}

void XmlElement::toIntList(const char* attribute, std::string_view value, std::vector<int>& out, char separator) const {
  // Clearing keeps the capacity, so a vector reused across records seldom allocates.
  out.clear();
  out.reserve(pieceCount(value, separator));
  // A bad piece throws midway and leaves the earlier numbers in place: "4,x,6" ends with out
  // holding just 4.
  forEachPiece(value, separator, [&](std::string_view piece) { out.push_back(toInteger(attribute, piece)); });
}

void XmlElement::readIntList(const char* attribute, std::vector<int>& out, char separator) const {
  toIntList(attribute, text(attribute), out, separator);
}

std::vector<int> XmlElement::intList(const char* attribute, char separator) const {
  std::vector<int> out;
  readIntList(attribute, out, separator);
  return out;
}

std::vector<int> XmlElement::intListOrEmpty(const char* attribute, char separator) const {
  std::vector<int> out;
  const std::string_view value = text(attribute);
  // The splitter would give an empty text as one empty piece, which is no integer, so that case is
  // kept away from it.
  if (!value.empty()) toIntList(attribute, value, out, separator);
  return out;
}

std::vector<std::string> XmlElement::textList(const char* attribute, char separator) const {
  return textPieces(text(attribute), separator);
}

// The result keeps a pointer to this element for its error path, so this element must be a living
// variable, not a temporary, while the child is used. The index is 0 because the first match is
// taken.
XmlElement XmlElement::child(const char* name) const {
  const XmlNode* n = firstChild(name);
  if (!n) fail(nullptr, std::string("missing element \"") + name + "\"");
  return XmlElement(n, m_file, this, 0);
}

size_t XmlElement::childCount(const char* name) const {
  size_t count = 0;
  for (const XmlNode* n = firstChild(name); n; n = nextSibling(n, name)) ++count;
  return count;
}

// Builds the place from the root down by asking the parent first. The sixth Item of a Msg root
// reads Msg/Item[5] id=key_bag, as positions count from 0 among siblings of the same name. The
// first key present in the order ID, id, name is shown.
std::string XmlElement::path() const {
  const pugi::xml_node node = nodeOf(m_node);
  std::string out = m_parent ? m_parent->path() + "/" : "";
  out += node.name();
  if (m_parent) out += "[" + std::to_string(m_index) + "]";
  // The record's own key makes the place easy to find in the file.
  for (const char* key : {"ID", "id", "name"}) {
    if (pugi::xml_attribute a = node.attribute(key)) {
      out += std::string(" ") + key + "=" + a.value();
      break;
    }
  }
  return out;
}

// A null attribute means the fault concerns the element as a whole and is reported with an empty
// attribute name.
void XmlElement::fail(const char* attribute, std::string message) const {
  throw DataLoadError(DataError{m_file, path(), attribute ? attribute : "", std::move(message)});
}

XmlTable::XmlTable(std::string text, std::string file)
    : m_text(std::move(text)), m_doc(std::make_unique<Document>()), m_file(std::move(file)) {
  // pugixml parses inside m_text, overwriting parts of it and pointing its nodes there, so the
  // string must not change afterwards. It is declared before m_doc and so is destroyed after it.
  pugi::xml_parse_result r = m_doc->doc.load_buffer_inplace(m_text.data(), m_text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    auto offset = static_cast<size_t>(std::max<std::ptrdiff_t>(r.offset, 0));
    // Parsing in place keeps the line breaks before the fault where they were.
    auto end = m_text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, m_text.size()));
    auto line = 1 + std::count(m_text.begin(), end, '\n');
    fail("unreadable XML at line " + std::to_string(line) + ": " + r.description());
  }
}

// Defined here because deleting m_doc needs the complete Document type, which the header only
// declares.
XmlTable::~XmlTable() = default;

XmlElement XmlTable::root(const char* name) const {
  pugi::xml_node n = m_doc->doc.child(name);
  if (!n) fail(std::string("missing root element \"") + name + "\"");
  return XmlElement(handleOf(n), m_file, nullptr, 0);
}

void XmlTable::fail(std::string message) const { throw DataLoadError(DataError{m_file, "", "", std::move(message)}); }

}  // namespace vorn::Common
