#include "story/cinema/cinema_table_file.hpp"

#include <pugixml.hpp>

#include <sstream>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "framework/common/data_error.hpp"

using vorn::Common::CinemaData;
using vorn::Common::CinemaFrame;
using vorn::Common::CinemaTable;
using vorn::Common::TalkMsg;

namespace {

// One value per option: entry i of the list, or "0" where the list has none.
std::string perOption(const std::vector<int>& list, size_t options) {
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

void writeTalk(pugi::xml_node parent, const TalkMsg& t) {
  pugi::xml_node e = parent.append_child("TalkMsg");
  e.append_attribute("id") = t.m_id;
  e.append_attribute("name") = t.m_name.c_str();
  e.append_attribute("icon") = t.m_icon.c_str();
  const size_t options = t.m_content.size();
  if (options == 1) {
    e.append_attribute("content") = t.m_content[0].c_str();
    e.append_attribute("selectedframes") = t.m_toFrameIdx.empty() ? "" : std::to_string(t.m_toFrameIdx[0]).c_str();
    e.append_attribute("needreputation") = "";
    e.append_attribute("needBadreputation") = "";
  } else {
    e.append_attribute("content") = joined(t.m_content).c_str();
    e.append_attribute("selectedframes") = perOption(t.m_toFrameIdx, options).c_str();
    e.append_attribute("needreputation") = perOption(t.m_requestGoodReputation, options).c_str();
    e.append_attribute("needBadreputation") = perOption(t.m_requestBadReputation, options).c_str();
  }
  if (options <= 1) {
    e.append_attribute("compeletTaskIdx") = t.m_compeletTaskIdx;
    e.append_attribute("receiveTaskIdx") = t.receiveTaskIdx;
  }
}

void writeFrame(pugi::xml_node parent, const CinemaFrame& f) {
  pugi::xml_node e = parent.append_child("CinemaFrames");
  e.append_attribute("id") = f.m_Id;
  e.append_attribute("addreputation") = f.m_Goodreputation;
  e.append_attribute("addBadreputation") = f.m_Badreputation;
  e.append_attribute("removeItemIdx") = f.m_removeItemIdx;
  e.append_attribute("removeItemNum") = f.m_removeItemNum;
  e.append_attribute("startFrameEvent") = f.m_eventId;
  e.append_attribute("description") = f.m_des.c_str();
  for (const TalkMsg& t : f.m_talks) writeTalk(e, t);
}

void writeCinema(pugi::xml_node parent, const CinemaData& c) {
  pugi::xml_node e = parent.append_child("Cinema");
  e.append_attribute("id") = c.m_Idx;
  e.append_attribute("startFrame") = c.m_startFrame;
  e.append_attribute("peopleNum") = c.m_talkPeopleNum;
  e.append_attribute("compeletTaskIdx") = c.m_compeletTarkIdx;
  e.append_attribute("receiveTaskIdx") = c.m_receiveTaskIdx;
  for (const CinemaFrame& f : c.m_frames) writeFrame(e, f);
}

}  // namespace

CinemaTableFile::CinemaTableFile(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path CinemaTableFile::fileForLanguage(const std::filesystem::path& resources, int language) {
  return resources / "xmlData" / (language == 1 || language == 2 ? "cinema.xml" : "cinema_en.xml");
}

bool CinemaTableFile::load() {
  m_table.clear();
  m_loadedWhole = false;
  std::error_code ec;
  if (!std::filesystem::exists(m_file, ec)) {
    engine::log::info("cinema table ", m_file.string(), " does not exist yet: an empty table");
    m_loadedWhole = true;
    return true;
  }
  std::optional<std::string> text = engine::resources::readFile(m_file);
  if (!text) {
    engine::log::error("cinema table ", m_file.string(), " cannot be read; it will not be written over");
    return false;
  }
  try {
    vorn::Common::readCinemaTable(m_table, std::move(*text), m_file.string());
  } catch (const vorn::Common::DataLoadError& e) {
    engine::log::error("cinema table ", m_file.string(), " did not load whole (", e.what(),
                       "); it will not be written over");
    return false;
  }
  m_loadedWhole = true;
  return true;
}

std::string CinemaTableFile::toXml(const CinemaTable& table) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  decl.append_attribute("standalone") = "yes";
  pugi::xml_node root = doc.append_child("Cinemas");
  for (const auto& [id, cinema] : table)
    if (cinema) writeCinema(root, *cinema);
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

bool CinemaTableFile::save() const {
  if (!m_loadedWhole) {
    engine::log::error("cinema table ", m_file.string(), " was not loaded whole: writing it would lose cinemas");
    return false;
  }
  return engine::files::writeAtomic(m_file, toXml(m_table));
}
