// The cinema editor's two tables: new cinemas stay out of the content scripts' blocks, and an
// export that the game's loader would cut short writes nothing.
#include <gtest/gtest.h>

#include "story/authoring/cinema_tables.hpp"
#include "tests/story/authoring/authoring_pack.hpp"

namespace {

// Passed as the comments argument of writeCinemas, so it lands in the tables beside the numbered
// cinemas. The opening comment carries what owner() answers from: the script's path and the id
// range 200-299. The comment inside the frame is there to show that inner comments survive a save.
const std::string kBlock =
    "  <!-- Story: the chapters (scripts/make-story-content.py; tasks 100-199, cinemas 200-299) -->\n"
    "  <Cinema id=\"200\" startFrame=\"0\" peopleNum=\"2\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\">\n"
    "    <CinemaFrames id=\"0\" addreputation=\"0\" addBadreputation=\"0\" removeItemIdx=\"-1\" removeItemNum=\"0\" "
    "startFrameEvent=\"-1\">\n"
    "      <!-- the story's first words -->\n"
    "      <TalkMsg id=\"0\" name=\"sailor\" icon=\"ui/head/sailor\" content=\"Made by the script.\" selectedframes=\"0\" "
    "needreputation=\"\" needBadreputation=\"\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\"/>\n"
    "    </CinemaFrames>\n"
    "  </Cinema>\n"
    "  <!-- Story: end of the chapters -->\n";

class CinemaTablesTest : public authoring_test::AuthoringPack {
 protected:
  // Returns a value, so a failed load is reported with EXPECT_TRUE; ASSERT_TRUE only compiles in
  // functions returning void.
  CinemaTables load() {
    CinemaTables tables(xml("cinema_en.xml"), xml("cinema.xml"));
    EXPECT_TRUE(tables.load());
    return tables;
  }
  // Ids in the table's own order, which need not be ascending: the block's cinema 200 comes before
  // 0.
  std::vector<int> order(const CinemaTables& tables) const {
    std::vector<int> out;
    for (const auto& [id, cinema] : tables.table()) out.push_back(id);
    return out;
  }
};

TEST_F(CinemaTablesTest, ANewCinemaAfterAScriptsRowStandsAfterTheScriptsBlock) {
  writeCinemas({0, 1, 300}, 1, kBlock);
  CinemaTables tables = load();
  EXPECT_EQ(order(tables), (std::vector<int>{200, 0, 1, 300}));
  EXPECT_EQ(tables.owner(200), "scripts/make-story-content.py");
  // No cinema 250 exists; ownership goes by the range in the comment, so 250 falls inside 200-299
  // while 300 is just past it.
  EXPECT_EQ(tables.owner(250), "scripts/make-story-content.py");
  EXPECT_EQ(tables.owner(300), "");
  CinemaTables::Moves moved;
  // The ids have gaps, so the new cinema takes the free id 201 and no other cinema is renumbered.
  EXPECT_EQ(tables.insertAfter(200, moved), 201);
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(order(tables), (std::vector<int>{200, 201, 0, 1, 300}));
  ASSERT_TRUE(tables.save());
  const std::string written = read(xml("cinema_en.xml"));
  // The block is whole: the script finds it by its comments and replaces what lies between.
  const size_t end = written.find("<!-- Story: end of the chapters -->");
  ASSERT_NE(end, std::string::npos);
  EXPECT_GT(written.find("<Cinema id=\"201\""), end);
  EXPECT_LT(written.find("<!-- the story's first words -->"), written.find("content=\"Made by the script.\""));
  EXPECT_NE(read(xml("cinema.xml")).find("<!-- Story: end of the chapters -->"), std::string::npos);
}

TEST_F(CinemaTablesTest, AnExportTheLoaderWouldCutShortWritesNothing) {
  writeCinemas({0, 1, 4}, 2);
  const std::string before = read(xml("cinema_en.xml"));
  CinemaTables tables = load();
  // Each cinema has two frames, so valid targets are 0 and 1. The edit goes straight into the
  // loaded table.
  tables.english(4)->m_frames[1].m_talks[0].m_toFrameIdx = {5};
  EXPECT_EQ(tables.exportFault(), "cinema 4: frame 1, talk 0: target frame 5 does not exist");
  // The first fault is mended before the next is made, so the next message can only come from the
  // Chinese table.
  tables.english(4)->m_frames[1].m_talks[0].m_toFrameIdx = {1};
  // Start frame 2 equals the frame count, the first index out of range.
  tables.chinese(1)->m_startFrame = 2;
  EXPECT_EQ(tables.exportFault(), "cinema 1: start frame 2 does not exist");
  tables.chinese(1)->m_startFrame = 0;
  // A choice whose lists are short is padded by the writer, as the loader reads it: no fault.
  auto& talk = tables.english(0)->m_frames[0].m_talks[0];
  // Three lines against one target and two good-reputation needs.
  talk.m_content = {"a", "b", "c"};
  talk.m_toFrameIdx = {1};
  talk.m_requestGoodReputation = {0, 0};
  EXPECT_EQ(tables.exportFault(), "");
  EXPECT_EQ(read(xml("cinema_en.xml")), before);
}

}  // namespace
