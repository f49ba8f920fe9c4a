#pragma once
// Reading one XML data table by its reader's rules: required attributes, "en-US" numbers and
// lists. Every fault throws a DataLoadError that names the file, the element and the attribute.
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/data_error.hpp"

namespace vorn::Common {

// Splits as the tables' lists are split: every separator cuts, empty pieces are kept, and an
// empty text is one empty piece.
std::vector<std::string_view> splitPieces(std::string_view text, char separator);

class XmlElement {
 public:
  XmlElement(pugi::xml_node node, const std::string& file, const XmlElement* parent, int index);

  pugi::xml_node node() const { return m_node; }
  bool has(const char* attribute) const;

  std::string_view text(const char* attribute) const;
  int integer(const char* attribute) const;
  // nullopt when the attribute is absent; an error when it is there and no integer.
  std::optional<int> optionalInteger(const char* attribute) const;
  float decimal(const char* attribute) const;
  double decimalDouble(const char* attribute) const;
  // Every piece must be an integer, so an empty attribute is an error.
  std::vector<int> intList(const char* attribute, char separator = ',') const;
  // An empty attribute gives an empty list; otherwise every piece must be an integer.
  std::vector<int> intListOrEmpty(const char* attribute, char separator = ',') const;
  // The pieces as strings (empty ones kept).
  std::vector<std::string> textList(const char* attribute, char separator) const;

  int toInteger(const char* attribute, std::string_view piece) const;

  // A required child element.
  XmlElement child(const char* name) const;

  // Calls fn(XmlElement) for each child element of that name, in document order.
  template <class Fn>
  void forEachChild(const char* name, Fn&& fn) const {
    int index = 0;
    for (pugi::xml_node n = m_node.child(name); n; n = n.next_sibling(name)) fn(XmlElement(n, m_file, this, index++));
  }

  [[noreturn]] void fail(const char* attribute, std::string message) const;
  std::string path() const;

 private:
  // Readers ask for attributes in the order the tables write them, so each search starts
  // after the attribute found last.
  pugi::xml_attribute find(const char* attribute) const;

  pugi::xml_node m_node;
  mutable pugi::xml_attribute m_hint;
  const std::string& m_file;
  const XmlElement* m_parent;
  int m_index;
};

// One parsed table; its root element is required.
class XmlTable {
 public:
  XmlTable(std::string text, std::string file);
  XmlElement root(const char* name) const;
  [[noreturn]] void fail(std::string message) const;
  const std::string& file() const { return m_file; }

 private:
  std::string m_text;  // the document's strings point into it
  pugi::xml_document m_doc;
  std::string m_file;
};

}  // namespace vorn::Common
