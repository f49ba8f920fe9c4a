/*
 * Keeps the parsed XML document and edits its rows in place, so that nodes no call touches are
 * written back with the rest. Each lookup scans the root's children for an "Item" with the key as
 * its id. Load has to come first: without a root, set and remove do nothing, and save goes by the
 * flag that load sets.
 */
#include "story/authoring/task_texts.hpp"

#include <algorithm>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

using vorn::Common::XmlDocument;
using vorn::Common::XmlNode;

TaskTexts::TaskTexts(std::filesystem::path file) : m_file(std::move(file)) {}

bool TaskTexts::load() {
  // Everything is cleared before the file is looked at, so a failed reload leaves no rows of the
  // earlier load behind and save() refuses.
  m_loaded = false;
  m_blocks = {};
  m_document = {};
  std::error_code ec;
  // A missing file counts as loaded, with an empty "Msg" root for set() to add to, so the first
  // save creates it.
  if (!std::filesystem::exists(m_file, ec)) {
    m_document.declaration = {{"version", "1.0"}, {"encoding", "utf-8"}};
    m_document.nodes.push_back(XmlNode::element("Msg"));
    m_loaded = true;
    return true;
  }
  std::optional<std::string> text = engine::resources::readFile(m_file);
  // This wording stands when the read fails, because the parser that takes `error` is then not
  // called.
  std::string error = "it cannot be read";
  std::optional<XmlDocument> doc = text ? vorn::Common::parseXmlDocument(*text, error) : std::nullopt;
  if (!doc) {
    engine::log::error("task texts ", m_file.string(), ": ", error, "; they will not be written over");
    return false;
  }
  m_document = std::move(*doc);
  for (const XmlNode& n : m_document.root()->children)
    if (n.kind == XmlNode::Kind::Comment) m_blocks.note(n.value);
  m_loaded = true;
  return true;
}

// Task 5 with "m_name" gives "key_1005_m_name".
std::string TaskTexts::key(int task, std::string_view field) {
  return "key_" + std::to_string(task + 1000) + "_" + std::string(field);
}

const XmlNode* TaskTexts::row(const std::string& key) const {
  if (!m_document.root()) return nullptr;
  for (const XmlNode& n : m_document.root()->children) {
    const std::string* id = n.isElement("Item") ? n.attribute("id") : nullptr;
    // The first row with the id wins, and its address holds only until rows are added or removed.
    if (id && *id == key) return &n;
  }
  return nullptr;
}

// as_const picks the const overload; without it this would call itself without end. The cast only
// gives back the write access this object already has.
XmlNode* TaskTexts::row(const std::string& key) { return const_cast<XmlNode*>(std::as_const(*this).row(key)); }

std::string TaskTexts::english(const std::string& key) const {
  const XmlNode* r = row(key);
  const std::string* text = r ? r->attribute("content_en") : nullptr;
  return text ? *text : "";
}

std::string TaskTexts::chinese(const std::string& key) const {
  const XmlNode* r = row(key);
  const std::string* text = r ? r->attribute("content_ch") : nullptr;
  return text ? *text : "";
}

void TaskTexts::set(const std::string& key, const std::string& english, const std::string& chinese) {
  XmlNode* root = m_document.root();
  if (!root) return;
  XmlNode* r = row(key);
  if (!r) {
    XmlNode item = XmlNode::element("Item");
    item.setAttribute("id", key);
    // The pointer is taken after the push, which may move all the children to new storage.
    root->children.push_back(std::move(item));
    r = &root->children.back();
  }
  // Both Chinese attributes get this one text, and chinese() reads only "content_ch".
  const std::string& zh = chinese.empty() ? english : chinese;
  r->setAttribute("content_en", english);
  r->setAttribute("content_cht", zh);
  r->setAttribute("content_ch", zh);
}

void TaskTexts::remove(const std::string& key) {
  XmlNode* root = m_document.root();
  if (!root) return;
  // Takes out every row with the key, where row() would find just the first; a key without a row
  // changes nothing.
  std::erase_if(root->children, [&](const XmlNode& n) {
    const std::string* id = n.isElement("Item") ? n.attribute("id") : nullptr;
    return id && *id == key;
  });
}

void TaskTexts::removeTask(int task) {
  for (std::string_view field : kFields) remove(key(task, field));
}

std::string TaskTexts::toXml() const { return vorn::Common::writeXmlDocument(m_document); }

bool TaskTexts::save() const {
  if (!m_loaded) {
    engine::log::error("task texts ", m_file.string(), " did not load; writing them would lose texts");
    return false;
  }
  return engine::files::writeAtomic(m_file, toXml());
}
