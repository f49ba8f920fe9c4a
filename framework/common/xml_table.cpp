#include "framework/common/xml_table.hpp"

#include <algorithm>

#include "framework/common/culture.hpp"

namespace vorn::Common {

std::vector<std::string_view> splitPieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

XmlElement::XmlElement(pugi::xml_node node, const std::string& file, const XmlElement* parent, int index)
    : m_node(node), m_file(file), m_parent(parent), m_index(index) {}

pugi::xml_attribute XmlElement::find(const char* attribute) const { return m_node.attribute(attribute, m_hint); }

bool XmlElement::has(const char* attribute) const { return static_cast<bool>(find(attribute)); }

std::string_view XmlElement::text(const char* attribute) const {
  pugi::xml_attribute a = find(attribute);
  if (!a) fail(attribute, "missing attribute");
  return a.value();
}

int XmlElement::toInteger(const char* attribute, std::string_view piece) const {
  auto v = culture::parseInt(piece);
  if (!v) fail(attribute, "\"" + std::string(piece) + "\" is not an integer");
  return *v;
}

int XmlElement::integer(const char* attribute) const { return toInteger(attribute, text(attribute)); }

std::optional<int> XmlElement::optionalInteger(const char* attribute) const {
  pugi::xml_attribute a = find(attribute);
  if (!a) return std::nullopt;
  return toInteger(attribute, a.value());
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

std::vector<int> XmlElement::intList(const char* attribute, char separator) const {
  std::vector<int> out;
  for (std::string_view piece : splitPieces(text(attribute), separator)) out.push_back(toInteger(attribute, piece));
  return out;
}

std::vector<int> XmlElement::intListOrEmpty(const char* attribute, char separator) const {
  if (text(attribute).empty()) return {};
  return intList(attribute, separator);
}

std::vector<std::string> XmlElement::textList(const char* attribute, char separator) const {
  std::vector<std::string> out;
  for (std::string_view piece : splitPieces(text(attribute), separator)) out.emplace_back(piece);
  return out;
}

XmlElement XmlElement::child(const char* name) const {
  pugi::xml_node n = m_node.child(name);
  if (!n) fail(nullptr, std::string("missing element \"") + name + "\"");
  return XmlElement(n, m_file, this, 0);
}

std::string XmlElement::path() const {
  std::string out = m_parent ? m_parent->path() + "/" : "";
  out += m_node.name();
  if (m_parent) out += "[" + std::to_string(m_index) + "]";
  // The record's own key makes the place easy to find in the file.
  for (const char* key : {"ID", "id", "name"}) {
    if (pugi::xml_attribute a = m_node.attribute(key)) {
      out += std::string(" ") + key + "=" + a.value();
      break;
    }
  }
  return out;
}

void XmlElement::fail(const char* attribute, std::string message) const {
  throw DataLoadError(DataError{m_file, path(), attribute ? attribute : "", std::move(message)});
}

XmlTable::XmlTable(std::string text, std::string file) : m_text(std::move(text)), m_file(std::move(file)) {
  pugi::xml_parse_result r = m_doc.load_buffer_inplace(m_text.data(), m_text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    auto offset = static_cast<size_t>(std::max<std::ptrdiff_t>(r.offset, 0));
    // Parsing in place keeps the line breaks before the fault where they were.
    auto end = m_text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, m_text.size()));
    auto line = 1 + std::count(m_text.begin(), end, '\n');
    fail("unreadable XML at line " + std::to_string(line) + ": " + r.description());
  }
}

XmlElement XmlTable::root(const char* name) const {
  pugi::xml_node n = m_doc.child(name);
  if (!n) fail(std::string("missing root element \"") + name + "\"");
  return XmlElement(n, m_file, nullptr, 0);
}

void XmlTable::fail(std::string message) const { throw DataLoadError(DataError{m_file, "", "", std::move(message)}); }

}  // namespace vorn::Common
