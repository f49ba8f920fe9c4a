// The cinema table as the authoring screens write it: what the writer produces reads back as the
// same table, the shipped tables survive a round trip, and a table that did not load whole is
// never written over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "framework/common/data_error.hpp"
#include "framework/common/table_readers.hpp"
#include "story/cinema/cinema_table_file.hpp"

namespace {

using vorn::Common::CinemaData;
using vorn::Common::CinemaFrame;
using vorn::Common::CinemaTable;
using vorn::Common::TalkMsg;

// A file that cannot be opened reads as an empty string, not as an error.
std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Goes through the game's own reader and not through CinemaTableFile, so what the writer makes is
// judged by the code that loads it in play.
CinemaTable parse(const std::string& xml) {
  CinemaTable table;
  vorn::Common::readCinemaTable(table, xml, "test");
  return table;
}

// A requirement of 0 is none: the writer spells an empty list of a choice as one 0 per option.
std::vector<int> requests(std::vector<int> list, size_t options) {
  // With three options {} becomes {0,0,0} and {5} becomes {5,0,0}. A talk with a single option
  // keeps its list as it is, and a list that is already long enough is not cut.
  if (options > 1 && list.size() < options) list.resize(options, 0);
  return list;
}

// Compares two tables field by field, walking both in step. m_des is left out because the writer
// writes it but the reader does not read it back. A failed ASSERT ends only this helper, not the
// calling test.
void expectSame(const CinemaTable& a, const CinemaTable& b) {
  // Equal sizes are required first, since the loop tests only the end of a and would run ib past
  // the end of b. The size checks on frames and talks protect the indexing in the same way.
  ASSERT_EQ(a.size(), b.size());
  auto ib = b.begin();
  for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
    const CinemaData& x = *ia->second;
    const CinemaData& y = *ib->second;
    SCOPED_TRACE("cinema " + std::to_string(x.m_Idx));
    EXPECT_EQ(x.m_Idx, y.m_Idx);
    EXPECT_EQ(x.m_startFrame, y.m_startFrame);
    EXPECT_EQ(x.m_compeletTarkIdx, y.m_compeletTarkIdx);
    EXPECT_EQ(x.m_receiveTaskIdx, y.m_receiveTaskIdx);
    EXPECT_EQ(x.m_talkPeopleNum, y.m_talkPeopleNum);
    ASSERT_EQ(x.m_frames.size(), y.m_frames.size());
    for (size_t f = 0; f < x.m_frames.size(); ++f) {
      const CinemaFrame& fx = x.m_frames[f];
      const CinemaFrame& fy = y.m_frames[f];
      EXPECT_EQ(fx.m_Id, fy.m_Id);
      EXPECT_EQ(fx.m_Goodreputation, fy.m_Goodreputation);
      EXPECT_EQ(fx.m_Badreputation, fy.m_Badreputation);
      EXPECT_EQ(fx.m_removeItemIdx, fy.m_removeItemIdx);
      EXPECT_EQ(fx.m_removeItemNum, fy.m_removeItemNum);
      EXPECT_EQ(fx.m_eventId, fy.m_eventId);
      ASSERT_EQ(fx.m_talks.size(), fy.m_talks.size());
      for (size_t t = 0; t < fx.m_talks.size(); ++t) {
        const TalkMsg& tx = fx.m_talks[t];
        const TalkMsg& ty = fy.m_talks[t];
        EXPECT_EQ(tx.m_id, ty.m_id);
        EXPECT_EQ(tx.m_name, ty.m_name);
        EXPECT_EQ(tx.m_icon, ty.m_icon);
        EXPECT_EQ(tx.m_content, ty.m_content);
        // Targets are compared without padding, so a choice with fewer targets than options would
        // fail here after a round trip: the writer fills the list with zeros.
        EXPECT_EQ(tx.m_toFrameIdx, ty.m_toFrameIdx);
        const size_t options = tx.m_content.size();
        EXPECT_EQ(requests(tx.m_requestGoodReputation, options), requests(ty.m_requestGoodReputation, options));
        EXPECT_EQ(requests(tx.m_requestBadReputation, options), requests(ty.m_requestBadReputation, options));
        EXPECT_EQ(tx.m_compeletTaskIdx, ty.m_compeletTaskIdx);
        EXPECT_EQ(tx.receiveTaskIdx, ty.receiveTaskIdx);
      }
    }
  }
}

class CinemaTableFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    // TearDown removes the folder, so each test starts with an empty one.
    dir = std::filesystem::path(::testing::TempDir()) / ("cinema-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(CinemaTableFileTest, TheShippedTablesReadBackAsTheyWereWritten) {
  for (const char* name : {"cinema_en.xml", "cinema.xml"}) {
    SCOPED_TRACE(name);
    // The path is relative, so the tests have to be started from the folder that holds assets.
    CinemaTable shipped = parse(read(std::filesystem::path("assets/Resources/xmlData") / name));
    const std::string written = CinemaTableFile::toXml(shipped);
    CinemaTable again = parse(written);
    expectSame(shipped, again);
    // Writing what was read back must give the same text, so that repeated saves do not keep
    // changing the file.
    EXPECT_EQ(CinemaTableFile::toXml(again), written);
  }
}

// The comments and the cinemas of a document, in their order: "#<comment>" and "<id>".
std::vector<std::string> shape(const std::string& xml) {
  // The raw string needs its own delimiter because the pattern contains a bracket followed by a
  // quote, which would end a plain one. A match fills either the comment group or the id group,
  // and the loop tells them apart by that.
  static const std::regex kItem(R"re(<!--(.*?)-->|<Cinema id="(-?\d+)")re");
  std::vector<std::string> out;
  for (std::sregex_iterator it(xml.begin(), xml.end(), kItem), end; it != end; ++it)
    out.push_back((*it)[1].matched ? "#" + (*it)[1].str() : (*it)[2].str());
  return out;
}

TEST_F(CinemaTableFileTest, AWriteKeepsEveryCommentWhereItStood) {
  for (const char* name : {"cinema_en.xml", "cinema.xml"}) {
    SCOPED_TRACE(name);
    std::filesystem::copy_file(std::filesystem::path("assets/Resources/xmlData") / name, dir / name);
    CinemaTableFile file(dir / name);
    ASSERT_TRUE(file.load());
    ASSERT_TRUE(file.save());
    // The comparison is with the shipped file, as the copy has just been overwritten. Frames and
    // talks do not appear in a shape, so comments inside a cinema are checked separately below.
    EXPECT_EQ(shape(read(dir / name)), shape(read(std::filesystem::path("assets/Resources/xmlData") / name)));
  }
  // Comments inside a cinema stay before the frame or talk they stood before.
  const std::string inner =
      "<?xml version=\"1.0\"?>\n<!-- before -->\n<Cinemas>\n  <Cinema id=\"3\" startFrame=\"0\" peopleNum=\"1\" "
      "compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\">\n    <!-- frame 0 -->\n    <CinemaFrames id=\"0\" "
      "addreputation=\"0\" addBadreputation=\"0\" removeItemIdx=\"-1\" removeItemNum=\"0\" startFrameEvent=\"-1\">\n"
      "      <!-- talk 0 -->\n      <TalkMsg id=\"0\" name=\"a\" icon=\"b\" content=\"c\" selectedframes=\"0\" "
      "needreputation=\"\" needBadreputation=\"\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\"/>\n    </CinemaFrames>\n"
      "    <!-- at the end -->\n  </Cinema>\n</Cinemas>\n<!-- after -->\n";
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before load reads it.
  std::ofstream(dir / "inner.xml") << inner;
  CinemaTableFile file(dir / "inner.xml");
  ASSERT_TRUE(file.load());
  const std::string written = file.toXml();
  std::vector<size_t> at;
  for (const char* part : {"<!-- before -->", "<Cinemas>", "<!-- frame 0 -->", "<CinemaFrames", "<!-- talk 0 -->",
                           "<TalkMsg", "<!-- at the end -->", "</Cinemas>", "<!-- after -->"})
    at.push_back(written.find(part));
  // The parts are searched in the order they must stand in, so their positions have to rise.
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << written;
  // Needed beside the order check: npos is the largest value, so if only the last comment were
  // lost, the positions would still be sorted.
  EXPECT_EQ(std::count(at.begin(), at.end(), std::string::npos), 0) << written;
}

TEST_F(CinemaTableFileTest, TheWriterFillsAChoicesListsToOneValuePerOption) {
  auto c = std::make_shared<CinemaData>();
  c->m_Idx = 5;
  c->addFrames(0);
  c->m_frames[0].m_des = "an author's note";
  // This reference points into m_talks, so everything on the line is set before the push_back
  // below, which may move the elements and leave it dangling.
  TalkMsg& line = c->m_frames[0].m_talks[0];
  line.m_content = {"Hello."};
  // A line with one text has one way on, so only the first target is written: {2, 7} becomes "2"
  // and the 7 is dropped.
  line.m_toFrameIdx = {2, 7};
  line.m_compeletTaskIdx = 12;
  TalkMsg choice;
  choice.m_id = 1;
  choice.m_content = {"a", "b", "c"};
  // Three options with one target: the writer fills up to "4,0,0", and the two reputation lists,
  // left empty here, become "0,0,0" each.
  choice.m_toFrameIdx = {4};
  c->m_frames[0].m_talks.push_back(choice);
  CinemaTable table;
  table.tryAdd(5, c);
  const std::string xml = CinemaTableFile::toXml(table);
  EXPECT_NE(xml.find("standalone=\"yes\""), std::string::npos);
  EXPECT_NE(xml.find("selectedframes=\"2\""), std::string::npos);
  EXPECT_NE(xml.find("selectedframes=\"4,0,0\" needreputation=\"0,0,0\" needBadreputation=\"0,0,0\""), std::string::npos);
  CinemaTable back = parse(xml);
  const CinemaFrame& f = (*back.find(5))->m_frames[0];
  EXPECT_EQ(f.m_des, "");  // the note is written, not read
  EXPECT_EQ(f.m_talks[0].m_toFrameIdx, std::vector<int>{2});
  EXPECT_EQ(f.m_talks[0].m_compeletTaskIdx, 12);
  EXPECT_EQ(f.m_talks[1].m_toFrameIdx, (std::vector<int>{4, 0, 0}));
  // The choice was given no task to complete, and that reads back as -1, not as 0, which could be
  // a task's id.
  EXPECT_EQ(f.m_talks[1].m_compeletTaskIdx, -1);
}

TEST_F(CinemaTableFileTest, ASavedTableIsWrittenAsideAndReadsBackEqual) {
  std::filesystem::copy_file("assets/Resources/xmlData/cinema_en.xml", dir / "cinema_en.xml");
  CinemaTableFile file(dir / "cinema_en.xml");
  ASSERT_TRUE(file.load());
  (*file.table().begin()->second).m_frames[0].m_Goodreputation = 7;
  ASSERT_TRUE(file.save());
  CinemaTableFile again(dir / "cinema_en.xml");
  ASSERT_TRUE(again.load());
  expectSame(file.table(), again.table());
  // The folder may hold nothing but the table, so a helper file that the save did not rename or
  // remove fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename(), "cinema_en.xml") << "left behind: " << entry.path();
}

TEST_F(CinemaTableFileTest, ATableThatDidNotLoadWholeIsNeverWrittenOver) {
  const std::filesystem::path path = dir / "cinema.xml";
  // Cinema 1 is well formed and cinema 2 has a start frame that is no number, so the load fails
  // after it has already stored one cinema.
  const std::string broken =
      "<?xml version=\"1.0\"?><Cinemas><Cinema id=\"1\" startFrame=\"0\" peopleNum=\"1\" compeletTaskIdx=\"-1\" "
      "receiveTaskIdx=\"-1\"/><Cinema id=\"2\" startFrame=\"x\"/></Cinemas>";
  std::ofstream(path) << broken;
  CinemaTableFile file(path);
  EXPECT_FALSE(file.load());
  EXPECT_EQ(file.table().size(), 1u);  // what came before the fault
  // The save must refuse although the table is not empty: writing it would put cinema 1 alone in
  // the file and lose cinema 2.
  EXPECT_FALSE(file.save());
  EXPECT_EQ(read(path), broken);
}

TEST_F(CinemaTableFileTest, AMissingTableIsAnEmptyOneThatCanBeWritten) {
  CinemaTableFile file(dir / "cinema_en.xml");
  // A missing file counts as a successful load, unlike the faulty one above. There is nothing to
  // lose, so the save that follows is allowed and creates the file.
  EXPECT_TRUE(file.load());
  EXPECT_TRUE(file.table().empty());
  EXPECT_TRUE(file.save());
  EXPECT_TRUE(parse(read(dir / "cinema_en.xml")).empty());
  EXPECT_EQ(CinemaTableFile::fileForLanguage("res", 2), std::filesystem::path("res/xmlData/cinema.xml"));
  EXPECT_EQ(CinemaTableFile::fileForLanguage("res", 0), std::filesystem::path("res/xmlData/cinema_en.xml"));
}

}  // namespace
