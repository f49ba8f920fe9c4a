/*
 * Turns the XML text of the cinemas into records in the caller's table. readCinemaTable walks the
 * Cinema elements, readFrame fills a frame and readTalk a talk, each writing into an object
 * already placed in its parent's vector. A cinema enters the table under its id only once it is
 * fully read. Whether the frame numbers exist is not tested here.
 */
#include <memory>
#include <optional>
#include <string>

#include "framework/common/table_readers.hpp"
#include "framework/common/xml_table.hpp"

namespace vorn::Common {
namespace {

// Each talk and frame is read where it is kept, into a default one.
void readTalk(const XmlElement& e, TalkMsg& talk) {
  talk.m_id = e.integer("id");
  talk.m_name = e.text("name");
  talk.m_icon = e.text("icon");
  talk.m_content = textPieces(e.text("content"), '|');
  // Optional here, but when present they must be numbers; a single line requires them.
  std::optional<int> complete = e.optionalInteger("compeletTaskIdx");
  std::optional<int> receive = e.optionalInteger("receiveTaskIdx");
  // No targets keeps the default one, frame 0; the targets go into its storage.
  if (std::string_view targets = e.text("selectedframes"); !targets.empty())
    e.toIntList("selectedframes", targets, talk.m_toFrameIdx);
  talk.m_requestGoodReputation = e.intListOrEmpty("needreputation");
  talk.m_requestBadReputation = e.intListOrEmpty("needBadreputation");
  // With any other count of pieces the two values are dropped and the talk keeps its default task
  // indices.
  if (talk.m_content.size() == 1) {
    // The dereferences below rely on fail not returning.
    if (!complete) e.fail("compeletTaskIdx", "missing attribute");
    if (!receive) e.fail("receiveTaskIdx", "missing attribute");
    talk.m_compeletTaskIdx = *complete;
    talk.receiveTaskIdx = *receive;
  }
}

void readFrame(const XmlElement& e, CinemaFrame& frame) {
  frame.m_Id = e.integer("id");
  frame.m_Goodreputation = e.integer("addreputation");
  frame.m_Badreputation = e.integer("addBadreputation");
  frame.m_removeItemIdx = e.integer("removeItemIdx");
  frame.m_removeItemNum = e.integer("removeItemNum");
  frame.m_eventId = e.integer("startFrameEvent");
  // Reserving by the child count spares the vector regrowth. The reference from emplace_back stays
  // good while a talk is read, as nothing else is appended meanwhile.
  frame.m_talks.reserve(e.childCount("TalkMsg"));
  e.forEachChild("TalkMsg", [&](const XmlElement& t) { readTalk(t, frame.m_talks.emplace_back()); });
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
    cinema->m_frames.reserve(e.childCount("CinemaFrames"));
    e.forEachChild("CinemaFrames", [&](const XmlElement& f) { readFrame(f, cinema->m_frames.emplace_back()); });
    // Copied out first, because cinema may be empty after the move and the message still needs the
    // id. A repeated id is an error, not a replacement.
    int id = cinema->m_Idx;
    if (!dic.tryAdd(id, std::move(cinema))) e.fail("id", "the cinema id " + std::to_string(id) + " occurs twice");
  });
}

}  // namespace vorn::Common
