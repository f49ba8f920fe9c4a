#include <memory>
#include <optional>
#include <string>

#include "framework/common/table_readers.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {
namespace {

TalkMsg readTalk(const XmlElement& e) {
  TalkMsg talk;
  talk.m_id = e.integer("id");
  talk.m_name = e.text("name");
  talk.m_icon = e.text("icon");
  for (std::string_view line : splitPieces(e.text("content"), '|')) talk.m_content.emplace_back(line);
  // Optional here, but when present they must be numbers; a single line requires them.
  std::optional<int> complete = e.optionalInteger("compeletTaskIdx");
  std::optional<int> receive = e.optionalInteger("receiveTaskIdx");
  std::vector<int> targets = e.intListOrEmpty("selectedframes");
  std::vector<int> good = e.intListOrEmpty("needreputation");
  std::vector<int> bad = e.intListOrEmpty("needBadreputation");
  if (talk.m_content.size() == 1) {
    if (!complete) e.fail("compeletTaskIdx", "missing attribute");
    if (!receive) e.fail("receiveTaskIdx", "missing attribute");
    talk.m_compeletTaskIdx = *complete;
    talk.receiveTaskIdx = *receive;
  }
  if (!targets.empty()) talk.m_toFrameIdx = std::move(targets);
  talk.m_requestGoodReputation = std::move(good);
  talk.m_requestBadReputation = std::move(bad);
  return talk;
}

CinemaFrame readFrame(const XmlElement& e) {
  CinemaFrame frame;
  frame.m_Id = e.integer("id");
  frame.m_Goodreputation = e.integer("addreputation");
  frame.m_Badreputation = e.integer("addBadreputation");
  frame.m_removeItemIdx = e.integer("removeItemIdx");
  frame.m_removeItemNum = e.integer("removeItemNum");
  frame.m_eventId = e.integer("startFrameEvent");
  e.forEachChild("TalkMsg", [&](const XmlElement& t) { frame.m_talks.push_back(readTalk(t)); });
  return frame;
}

}  // namespace

void readCinemaTable(CinemaTable& dic, std::string xml, const std::string& file) {
  XmlTable table(std::move(xml), file);
  table.root("Cinemas").forEachChild("Cinema", [&](const XmlElement& e) {
    auto cinema = std::make_shared<CinemaData>();
    cinema->m_Idx = e.integer("id");
    cinema->m_startFrame = e.integer("startFrame");
    cinema->m_talkPeopleNum = e.integer("peopleNum");
    cinema->m_compeletTarkIdx = e.integer("compeletTaskIdx");
    cinema->m_receiveTaskIdx = e.integer("receiveTaskIdx");
    e.forEachChild("CinemaFrames", [&](const XmlElement& f) { cinema->m_frames.push_back(readFrame(f)); });
    int id = cinema->m_Idx;
    if (!dic.tryAdd(id, std::move(cinema))) e.fail("id", "the cinema id " + std::to_string(id) + " occurs twice");
  });
}

}  // namespace vorn::Common
