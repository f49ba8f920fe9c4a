#pragma once
// Reading one XML data table by its reader's rules: required attributes, "en-US" numbers and
// lists. Every fault throws a DataLoadError that names the file, the element and the attribute.
// The XML library stays inside xml_table.cpp: here its nodes are opaque.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/data_error.hpp"

namespace vorn::Common {

// The tables' lists are split so: every separator cuts, empty pieces are kept, and an empty
// text is one empty piece. Calls fn(piece) for each, in order, without building a list.
template <class Fn>
void forEachPiece(std::string_view text, char separator, Fn&& fn) {
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      fn(text.substr(start));
      return;
    }
    fn(text.substr(start, end - start));
    start = end + 1;
  }
}

// How many pieces forEachPiece gives, so a list can be sized once. Separators are few and
// texts (spoken lines, descriptions) long, so they are searched for rather than counted.
inline size_t pieceCount(std::string_view text, char separator) {
  size_t count = 1;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1)) ++count;
  return count;
}

// The pieces as strings (empty ones kept).
std::vector<std::string> textPieces(std::string_view text, char separator);

// An element and an attribute of a parsed document, known only to xml_table.cpp.
struct XmlNode;
struct XmlAttribute;

class XmlElement {
 public:
  XmlElement(const XmlNode* node, const std::string& file, const XmlElement* parent, int index);

  std::string_view text(const char* attribute) const;
  // nullopt when the attribute is absent.
  std::optional<std::string_view> optionalText(const char* attribute) const;
  int integer(const char* attribute) const;
  // nullopt when the attribute is absent; an error when it is there and no integer.
  std::optional<int> optionalInteger(const char* attribute) const;
  float decimal(const char* attribute) const;
  double decimalDouble(const char* attribute) const;
  // An integer naming a value of an enumeration, from `first` up to (not including) `end`: a
  // number outside it is a fault of the table, refused before it becomes an enum value.
  template <class Enum>
  Enum enumerated(const char* attribute, Enum first, Enum end) const {
    const int value = integer(attribute);
    if (value < static_cast<int>(first) || value >= static_cast<int>(end))
      outOfRange(attribute, value, static_cast<int>(first), static_cast<int>(end) - 1);
    return static_cast<Enum>(value);
  }
  // Every piece must be an integer, so an empty attribute is an error.
  std::vector<int> intList(const char* attribute, char separator = ',') const;
  // The same list into `out`, replacing what it held; records whose list has a default keep
  // its storage instead of allocating anew.
  void readIntList(const char* attribute, std::vector<int>& out, char separator = ',') const;
  // An empty attribute gives an empty list; otherwise every piece must be an integer.
  std::vector<int> intListOrEmpty(const char* attribute, char separator = ',') const;
  // The pieces as strings (empty ones kept).
  std::vector<std::string> textList(const char* attribute, char separator) const;

  // Reading an attribute's value that the caller already holds; faults name `attribute`.
  int toInteger(const char* attribute, std::string_view piece) const;
  void toIntList(const char* attribute, std::string_view value, std::vector<int>& out, char separator = ',') const;

  // A required child element.
  XmlElement child(const char* name) const;
  // The number of child elements of that name, so a list of them can be sized once.
  size_t childCount(const char* name) const;

  // Calls fn(XmlElement) for each child element of that name, in document order.
  template <class Fn>
  void forEachChild(const char* name, Fn&& fn) const {
    int index = 0;
    for (const XmlNode* n = firstChild(name); n; n = nextSibling(n, name)) fn(XmlElement(n, m_file, this, index++));
  }

  [[noreturn]] void fail(const char* attribute, std::string message) const;
  std::string path() const;

 private:
  // The attribute's value, or null when the element has none of that name. Readers ask for
  // attributes in the order the tables write them, so each search starts after the attribute
  // found last.
  const char* find(const char* attribute) const;
  const char* required(const char* attribute) const;
  // An attribute's whole value as an integer.
  int wholeInteger(const char* attribute, const char* value) const;
  [[noreturn]] void notInteger(const char* attribute, std::string_view text) const;
  [[noreturn]] void outOfRange(const char* attribute, int value, int lowest, int highest) const;
  // The first child element of that name, and the next sibling of that name; null when none.
  const XmlNode* firstChild(const char* name) const;
  static const XmlNode* nextSibling(const XmlNode* node, const char* name);

  const XmlNode* m_node;
  mutable const XmlAttribute* m_hint = nullptr;
  const std::string& m_file;
  const XmlElement* m_parent;
  int m_index;
};

// One parsed table; its root element is required.
class XmlTable {
 public:
  XmlTable(std::string text, std::string file);
  ~XmlTable();
  XmlTable(const XmlTable&) = delete;
  XmlTable& operator=(const XmlTable&) = delete;
  XmlElement root(const char* name) const;
  [[noreturn]] void fail(std::string message) const;
  const std::string& file() const { return m_file; }

 private:
  struct Document;
  std::string m_text;  // the document's strings point into it
  std::unique_ptr<Document> m_doc;
  std::string m_file;
};

}  // namespace vorn::Common
