#pragma once
// An XML table kept whole, comments included, for the tools and authoring screens that write a
// table back: what they do not change (comments, attributes they do not know, the order of it
// all) comes out as it went in. Written in the form of the shipped tables: two spaces per level,
// one element a line, "<Item a="1"/>" for an element without children.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn::Common {

struct XmlNode {
  enum class Kind { Element, Comment, Text };
  Kind kind = Kind::Element;
  std::string name;   // of an element
  std::string value;  // of a comment or a text
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlNode> children;

  static XmlNode element(std::string name);
  static XmlNode comment(std::string text);

  bool isElement(std::string_view n) const { return kind == Kind::Element && name == n; }
  const std::string* attribute(std::string_view n) const;
  // Replaces the value in place, or appends the attribute.
  void setAttribute(std::string_view n, std::string v);
  bool removeAttribute(std::string_view n);
  // The first child element of that name.
  XmlNode* child(std::string_view n);
  const XmlNode* child(std::string_view n) const;
};

struct XmlDocument {
  // The attributes of the declaration (<?xml version="1.0" ...?>), none for a document without one.
  std::vector<std::pair<std::string, std::string>> declaration;
  std::vector<XmlNode> nodes;  // the document's top level: comments and the root element

  XmlNode* root();
  const XmlNode* root() const;
};

// nullopt, with what is wrong and where in `error`, when the text is not well-formed XML.
std::optional<XmlDocument> parseXmlDocument(std::string_view text, std::string& error);
std::string writeXmlDocument(const XmlDocument& document);

}  // namespace vorn::Common
