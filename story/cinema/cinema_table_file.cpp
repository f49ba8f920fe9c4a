/*
 * Keeps the cinemas in two structures that share the same record objects: the table, by id, and
 * m_layout, the document's order of cinemas and comments. load lets the game's reader fill the
 * table, then parses the text again for the layout, the inner comments and the notes. insertAfter
 * and remove change the layout and rebuild the table from it, and toXml walks the layout before
 * adding records that only the table holds. m_inner is keyed by a record's address, so inner
 * comments follow a cinema only while it stays the same object.
 */
#include "story/cinema/cinema_table_file.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "framework/common/data_error.hpp"
#include "framework/common/xml_document.hpp"

using vorn::Common::CinemaData;
using vorn::Common::CinemaFrame;
using vorn::Common::CinemaTable;
using vorn::Common::TalkMsg;
using vorn::Common::XmlDocument;
using vorn::Common::XmlNode;

namespace {

// One value per option: entry i of the list, or "0" where the list has none.
std::string perOption(const std::vector<int>& list, size_t options) {
  // The list is brought to the length of the options: {4} for three options gives "4,0,0", and
  // entries past the last option are left out.
  std::string out;
  for (size_t i = 0; i < options; ++i) {
    if (i) out += ',';
    out += i < list.size() ? std::to_string(list[i]) : "0";
  }
  return out;
}

std::string joined(const std::vector<std::string>& entries) {
  std::string out;
  for (size_t i = 0; i < entries.size(); ++i) out += (i ? "|" : "") + entries[i];
  return out;
}

// Appends without looking for the name, so it suits a new element that gets each name once. The
// order of the calls is the order of the attributes.
void set(XmlNode& e, const char* name, std::string value) { e.attributes.emplace_back(name, std::move(value)); }
void set(XmlNode& e, const char* name, int value) { set(e, name, std::to_string(value)); }

XmlNode talkElement(const TalkMsg& t) {
  XmlNode e = XmlNode::element("TalkMsg");
  set(e, "id", t.m_id);
  set(e, "name", t.m_name);
  set(e, "icon", t.m_icon);
  const size_t options = t.m_content.size();
  // A single content is written as it stands, with its first target frame if it has one and empty
  // reputations. Several are written side by side: "Yes" and "No" with the one target 7 give
  // content "Yes|No", selectedframes "7,0" and "0,0" for both reputations. No content at all takes
  // the second branch too and leaves all four empty.
  if (options == 1) {
    set(e, "content", t.m_content[0]);
    set(e, "selectedframes", t.m_toFrameIdx.empty() ? "" : std::to_string(t.m_toFrameIdx[0]));
    set(e, "needreputation", "");
    set(e, "needBadreputation", "");
  } else {
    set(e, "content", joined(t.m_content));
    set(e, "selectedframes", perOption(t.m_toFrameIdx, options));
    set(e, "needreputation", perOption(t.m_requestGoodReputation, options));
    set(e, "needBadreputation", perOption(t.m_requestBadReputation, options));
  }
  // A talk with several options carries no task attributes at all, whatever its record holds.
  if (options <= 1) {
    set(e, "compeletTaskIdx", t.m_compeletTaskIdx);
    set(e, "receiveTaskIdx", t.receiveTaskIdx);
  }
  return e;
}

XmlNode frameElement(const CinemaFrame& f) {
  XmlNode e = XmlNode::element("CinemaFrames");
  set(e, "id", f.m_Id);
  set(e, "addreputation", f.m_Goodreputation);
  set(e, "addBadreputation", f.m_Badreputation);
  set(e, "removeItemIdx", f.m_removeItemIdx);
  set(e, "removeItemNum", f.m_removeItemNum);
  set(e, "startFrameEvent", f.m_eventId);
  set(e, "description", f.m_des);
  for (const TalkMsg& t : f.m_talks) e.children.push_back(talkElement(t));
  return e;
}

XmlNode cinemaElement(const CinemaData& c) {
  XmlNode e = XmlNode::element("Cinema");
  set(e, "id", c.m_Idx);
  set(e, "startFrame", c.m_startFrame);
  set(e, "peopleNum", c.m_talkPeopleNum);
  set(e, "compeletTaskIdx", c.m_compeletTarkIdx);
  set(e, "receiveTaskIdx", c.m_receiveTaskIdx);
  // Frames go out in the record's order, which the inner comments count on: they know their frame
  // by its number.
  for (const CinemaFrame& f : c.m_frames) e.children.push_back(frameElement(f));
  return e;
}

XmlNode* nthElement(XmlNode& parent, const char* kind, size_t n) {
  // n counts from 0 and goes down only at elements of the kind, since the name is tested first.
  // Comments in between therefore do not shift the count.
  for (XmlNode& c : parent.children)
    if (c.isElement(kind) && n-- == 0) return &c;
  return nullptr;
}

// Puts the comment before the child element number `position` of its kind (last when past them).
void placeComment(XmlNode& parent, const char* kind, size_t position, const std::string& text) {
  XmlNode* before = nthElement(parent, kind, position);
  // The offset of the found child from the start of the storage turns its pointer into the
  // iterator that insert needs. The insert may move the children, so `before` is not to be used
  // after it.
  auto at = before ? parent.children.begin() + (before - parent.children.data()) : parent.children.end();
  parent.children.insert(at, XmlNode::comment(text));
}

XmlDocument document() {
  XmlDocument doc;
  doc.declaration = {{"version", "1.0"}, {"encoding", "utf-8"}, {"standalone", "yes"}};
  return doc;
}

}  // namespace

CinemaTableFile::CinemaTableFile(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path CinemaTableFile::fileForLanguage(const std::filesystem::path& resources, int language) {
  return resources / "xmlData" / (language == 1 || language == 2 ? "cinema.xml" : "cinema_en.xml");
}

bool CinemaTableFile::load() {
  m_table.clear();
  m_layout.clear();
  m_before.clear();
  m_after.clear();
  // The keys are addresses of the records let go above. Left in place, they could match a new
  // record that happens to get the same address.
  m_inner.clear();
  m_blocks = {};
  m_loadedWhole = false;
  std::error_code ec;
  if (!std::filesystem::exists(m_file, ec)) {
    engine::log::info("cinema table ", m_file.string(), " does not exist yet: an empty table");
    // Counts as loaded whole, so that save() may create the file.
    m_loadedWhole = true;
    return true;
  }
  std::optional<std::string> text = engine::resources::readFile(m_file);
  if (!text) {
    engine::log::error("cinema table ", m_file.string(), " cannot be read; it will not be written over");
    return false;
  }
  try {
    vorn::Common::readCinemaTable(m_table, *text, m_file.string());
  } catch (const vorn::Common::DataLoadError& e) {
    engine::log::error("cinema table ", m_file.string(), " did not load whole (", e.what(),
                       "); it will not be written over");
    return false;
  }
  // Needs the filled table, because each "Cinema" element is matched to its record by id. After a
  // failed read the layout stays empty, and toXml then goes by the table alone.
  readLayout(*text);
  m_loadedWhole = true;
  return true;
}

void CinemaTableFile::readLayout(const std::string& text) {
  std::string error;
  std::optional<XmlDocument> doc = vorn::Common::parseXmlDocument(text, error);
  if (!doc) return;  // the reader has taken it, so this cannot fail
  bool rootSeen = false;
  // What stands outside the root is sorted by whether the root element has gone by yet, and toXml
  // puts it back on the same side.
  for (const XmlNode& n : doc->nodes) {
    if (n.kind == XmlNode::Kind::Element) rootSeen = true;
    else (rootSeen ? m_after : m_before).push_back(n.value);
  }
  for (const XmlNode& n : doc->root()->children) {
    if (n.kind == XmlNode::Kind::Comment) {
      m_layout.push_back({n.value, nullptr});
      m_blocks.note(n.value);
      continue;
    }
    if (!n.isElement("Cinema")) continue;
    const std::string* id = n.attribute("id");
    auto* cinema = id ? m_table.find(std::stoi(*id)) : nullptr;
    // An element without an id or without a record gets no place in the layout.
    if (!cinema) continue;
    m_layout.push_back({"", *cinema});
    // The lookup makes an empty list for every cinema; those that stay empty are erased again
    // after the frames.
    std::vector<InnerComment>& inner = m_inner[cinema->get()];
    size_t frame = 0;
    for (const XmlNode& f : n.children) {
      // `frame` is the number of frames passed so far, so a comment is filed under the frame that
      // follows it: one between the first and second frames gets 1.
      if (f.kind == XmlNode::Kind::Comment) inner.push_back({frame, InnerComment::kFrameLevel, f.value});
      if (!f.isElement("CinemaFrames")) continue;
      // The game reads no notes, but the editor that wrote them must: else its next export
      // writes every note away.
      if (const std::string* note = f.attribute("description"); note && frame < (*cinema)->m_frames.size())
        (*cinema)->m_frames[frame].m_des = *note;
      size_t talk = 0;
      for (const XmlNode& t : f.children) {
        // Counted like the frames: after two talks a comment gets 2, which in a frame of two talks
        // puts it last.
        if (t.kind == XmlNode::Kind::Comment) inner.push_back({frame, talk, t.value});
        if (t.isElement("TalkMsg")) ++talk;
      }
      ++frame;
    }
    if (inner.empty()) m_inner.erase(cinema->get());
  }
}

void CinemaTableFile::rebuildTable() {
  CinemaTable table;
  // Only what the layout holds comes into the new table, in layout order; a record added straight
  // to the table is dropped here. Of two records with one id the first gets it. The other stays in
  // the layout, and toXml passes it over until its id is changed and rekey() runs.
  for (const Entry& e : m_layout) {
    if (e.cinema && !table.tryAdd(e.cinema->m_Idx, e.cinema))
      engine::log::error("cinema table ", m_file.string(), ": the cinema id ", e.cinema->m_Idx, " occurs twice");
  }
  m_table = std::move(table);
}

bool CinemaTableFile::insertAfter(int after, std::shared_ptr<CinemaData> cinema) {
  if (!cinema || m_table.contains(cinema->m_Idx)) return false;
  auto at = std::find_if(m_layout.begin(), m_layout.end(), [&](const Entry& e) { return e.cinema && e.cinema->m_Idx == after; });
  BlockTracker tracker;
  // The comments above the place tell the tracker whether a block is open there. With cinema 2
  // inside a block that also holds 3, a cinema put after 2 moves on past 3 and the closing
  // comment. When `after` is not found, this runs to the end of the layout.
  for (auto it = m_layout.begin(); it != at && it != m_layout.end(); ++it)
    if (!it->cinema) tracker.comment(it->comment);
  if (at != m_layout.end()) ++at;
  // Inside a block the next run of its script would take the new cinema away with the block.
  while (tracker.inside() && at != m_layout.end()) {
    // The closing comment has to reach the tracker too, as it is what ends the loop, one step
    // behind that comment.
    if (!at->cinema) tracker.comment(at->comment);
    ++at;
  }
  m_layout.insert(at, {"", std::move(cinema)});
  rebuildTable();
  return true;
}

bool CinemaTableFile::remove(int id) {
  auto at = std::find_if(m_layout.begin(), m_layout.end(), [&](const Entry& e) { return e.cinema && e.cinema->m_Idx == id; });
  if (at == m_layout.end()) return false;
  // Done while the entry still holds the record, since its address is the key.
  m_inner.erase(at->cinema.get());
  m_layout.erase(at);
  rebuildTable();
  return true;
}

// Inner comments need no change here: they are tied to the record itself, not to its id.
void CinemaTableFile::rekey() { rebuildTable(); }

std::string CinemaTableFile::toXml() const {
  XmlDocument doc = document();
  for (const std::string& c : m_before) doc.nodes.push_back(XmlNode::comment(c));
  XmlNode& root = doc.nodes.emplace_back(XmlNode::element("Cinemas"));
  // Holds addresses, not ids, so the pass over the table can tell which records the layout has
  // already written.
  std::unordered_set<const CinemaData*> written;
  auto write = [&](const std::shared_ptr<CinemaData>& c) {
    XmlNode e = cinemaElement(*c);
    if (auto inner = m_inner.find(c.get()); inner != m_inner.end()) {
      // Places are counted in frames and talks, so comments already put in do not shift the later
      // ones, and two for the same place keep their order. They follow the number, not the frame:
      // after a frame is added in front, a comment for frame 1 stands before the new frame 1.
      for (const InnerComment& comment : inner->second) {
        // A comment on a talk whose frame no longer exists falls back to the cinema's own level.
        // One for frame 5 of a cinema now three frames long ends up after the last frame.
        XmlNode* frame = comment.talk == InnerComment::kFrameLevel ? nullptr : nthElement(e, "CinemaFrames", comment.frame);
        if (frame) placeComment(*frame, "TalkMsg", comment.talk, comment.text);
        else placeComment(e, "CinemaFrames", comment.frame, comment.text);
      }
    }
    root.children.push_back(std::move(e));
    written.insert(c.get());
  };
  // A cinema keeps its place only if the table holds this very record under its present id. If an
  // id was changed from 5 to a free 9 without rekey(), the lookup of 9 finds nothing here, and the
  // record is written at the end by the pass below.
  for (const Entry& e : m_layout) {
    if (!e.cinema) {
      root.children.push_back(XmlNode::comment(e.comment));
    } else if (const auto* c = m_table.find(e.cinema->m_Idx); c && *c == e.cinema) {
      write(e.cinema);
    }
  }
  for (const auto& [id, cinema] : m_table)
    if (cinema && !written.count(cinema.get())) write(cinema);
  for (const std::string& c : m_after) doc.nodes.push_back(XmlNode::comment(c));
  return vorn::Common::writeXmlDocument(doc);
}

std::string CinemaTableFile::toXml(const CinemaTable& table) {
  XmlDocument doc = document();
  XmlNode& root = doc.nodes.emplace_back(XmlNode::element("Cinemas"));
  // Goes by the table's order alone and leaves out null records.
  for (const auto& [id, cinema] : table)
    if (cinema) root.children.push_back(cinemaElement(*cinema));
  return vorn::Common::writeXmlDocument(doc);
}

bool CinemaTableFile::save() const {
  if (!m_loadedWhole) {
    engine::log::error("cinema table ", m_file.string(), " was not loaded whole: writing it would lose cinemas");
    return false;
  }
  return engine::files::writeAtomic(m_file, toXml());
}
