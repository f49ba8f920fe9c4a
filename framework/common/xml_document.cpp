/*
 * Turns XML text into a tree of plain nodes that callers can edit, and writes such a tree back as
 * text. Reading lets pugixml parse first and then copies its nodes recursively, so the result owns
 * its strings and outlives the parser's document. Writing walks the tree depth first with its own
 * indentation and escaping. The declaration travels apart from the top-level nodes in both
 * directions.
 */
#include "framework/common/xml_document.hpp"

#include <pugixml.hpp>

#include <algorithm>

namespace vorn::Common {
namespace {

XmlNode convert(const pugi::xml_node& node) {
  XmlNode out;
  if (node.type() == pugi::node_comment) return XmlNode::comment(node.value());
  // CDATA and ordinary text become the same kind of node, so a CDATA section is written back as
  // escaped text.
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
    out.kind = XmlNode::Kind::Text;
    out.value = node.value();
    return out;
  }
  out.name = node.name();
  for (const pugi::xml_attribute& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
  for (const pugi::xml_node& c : node.children()) {
    const auto type = c.type();
    if (type == pugi::node_element || type == pugi::node_comment || type == pugi::node_pcdata ||
        type == pugi::node_cdata)
      out.children.push_back(convert(c));
  }
  return out;
}

// Inside an attribute a raw tab or line break would be read back as a space, so both go out as
// character references; in element text they can stay. A carriage return is escaped in both
// places, because parsers turn a raw one into a line feed. A quote only matters inside an
// attribute: there a"b becomes a&quot;b.
void escapeInto(std::string& out, std::string_view text, bool attribute) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      default: out += c;
    }
  }
}

void writeAttributes(std::string& out, const std::vector<std::pair<std::string, std::string>>& attributes) {
  for (const auto& [name, value] : attributes) {
    out += ' ';
    out += name;
    out += "=\"";
    escapeInto(out, value, true);
    out += '"';
  }
}

void writeNode(std::string& out, const XmlNode& node, int depth) {
  const std::string indent(static_cast<size_t>(depth) * 2, ' ');
  if (node.kind == XmlNode::Kind::Comment) {
    // Comment text is written unescaped, since XML expands no entities inside a comment.
    out += indent + "<!--" + node.value + "-->\n";
    return;
  }
  if (node.kind == XmlNode::Kind::Text) {
    out += indent;
    escapeInto(out, node.value, false);
    out += '\n';
    return;
  }
  out += indent + "<" + node.name;
  writeAttributes(out, node.attributes);
  if (node.children.empty()) {
    out += "/>\n";
    return;
  }
  // A text alone stays on the element's line, where it means what it says.
  if (node.children.size() == 1 && node.children[0].kind == XmlNode::Kind::Text) {
    out += '>';
    escapeInto(out, node.children[0].value, false);
    out += "</" + node.name + ">\n";
    return;
  }
  out += ">\n";
  for (const XmlNode& c : node.children) writeNode(out, c, depth + 1);
  out += indent + "</" + node.name + ">\n";
}

}  // namespace

XmlNode XmlNode::element(std::string n) {
  XmlNode out;
  out.name = std::move(n);
  return out;
}

XmlNode XmlNode::comment(std::string text) {
  XmlNode out;
  out.kind = Kind::Comment;
  out.value = std::move(text);
  return out;
}

// The pointer leads into this node's own list and holds only until the attributes change. An
// attribute with an empty value still gives a pointer; null means it is absent.
const std::string* XmlNode::attribute(std::string_view n) const {
  for (const auto& a : attributes)
    if (a.first == n) return &a.second;
  return nullptr;
}

void XmlNode::setAttribute(std::string_view n, std::string v) {
  for (auto& a : attributes) {
    if (a.first == n) {
      a.second = std::move(v);
      return;
    }
  }
  attributes.emplace_back(std::string(n), std::move(v));
}

bool XmlNode::removeAttribute(std::string_view n) {
  auto it = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == n; });
  if (it == attributes.end()) return false;
  attributes.erase(it);
  return true;
}

// Adding or removing children can move the nodes, so a pointer obtained here must not be kept
// across such a change.
XmlNode* XmlNode::child(std::string_view n) {
  for (XmlNode& c : children)
    if (c.isElement(n)) return &c;
  return nullptr;
}

// The mutable overload only searches, so casting const away to share it modifies nothing.
const XmlNode* XmlNode::child(std::string_view n) const { return const_cast<XmlNode*>(this)->child(n); }

XmlNode* XmlDocument::root() {
  for (XmlNode& n : nodes)
    if (n.kind == XmlNode::Kind::Element) return &n;
  return nullptr;
}

const XmlNode* XmlDocument::root() const { return const_cast<XmlDocument*>(this)->root(); }

std::optional<XmlDocument> parseXmlDocument(std::string_view text, std::string& error) {
  pugi::xml_document doc;
  // The default flags drop comments and the declaration, so both are requested. They also drop
  // text made only of white space, which keeps the indentation between elements from coming back
  // as Text nodes.
  const pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration,
                      pugi::encoding_utf8);
  if (!parsed) {
    error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  XmlDocument out;
  for (const pugi::xml_node& n : doc.children()) {
    if (n.type() == pugi::node_declaration) {
      for (const pugi::xml_attribute& a : n.attributes()) out.declaration.emplace_back(a.name(), a.value());
    } else if (n.type() == pugi::node_element || n.type() == pugi::node_comment) {
      out.nodes.push_back(convert(n));
    }
  }
  if (!out.root()) {
    error = "no root element";
    return std::nullopt;
  }
  return out;
}

std::string writeXmlDocument(const XmlDocument& document) {
  std::string out;
  if (!document.declaration.empty()) {
    out += "<?xml";
    writeAttributes(out, document.declaration);
    out += "?>\n";
  }
  for (const XmlNode& n : document.nodes) writeNode(out, n, 0);
  return out;
}

}  // namespace vorn::Common
