#include "player/player_save_file.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/player/player_fixture.hpp"
#include "tests/player/sample_save.hpp"

using namespace player_test;

namespace {

class PlayerSaveFileTest : public PlayerTest {
 protected:
  // Each parse also checks that the reader returns a file exactly when it leaves the error text
  // empty, so tests need only look at one of the two.
  static std::optional<PlayerSaveFile> parse(const std::vector<uint8_t>& bytes, std::string* why = nullptr) {
    std::string error;
    auto file = PlayerSaveFile::read(bytes, error);
    if (why) *why = error;
    EXPECT_EQ(file.has_value(), error.empty());
    return file;
  }
  // Overwrites four bytes in place, lowest byte first. The value goes through uint32_t so that
  // shifting a negative is well defined: -1 becomes FF FF FF FF.
  static void putInt(std::vector<uint8_t>& bytes, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  }
  // Where the progress fields start: after the save time's length byte and text.
  static size_t afterSaveTime(const PlayerSaveFile& f) { return 1 + f.saveTime.size(); }
};

TEST_F(PlayerSaveFileTest, EveryFieldComesBackAndTheBytesRepeat) {
  const PlayerSaveFile sample = fullSample();
  const auto bytes = bytesOf(sample);
  auto back = parse(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, sample);
  EXPECT_EQ(bytesOf(*back), bytes);
}

TEST_F(PlayerSaveFileTest, AHeaderOnlyFileIsTheSaveTimeAlone) {
  PlayerSaveFile f;
  f.saveTime = "12/18/2026 1:09:45 AM";
  const auto bytes = bytesOf(f);
  // The text is 21 characters long, which fits one length byte, so the whole file is 22 bytes.
  std::vector<uint8_t> expected{21};
  expected.insert(expected.end(), f.saveTime.begin(), f.saveTime.end());
  EXPECT_EQ(bytes, expected);
  auto back = parse(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_FALSE(back->progress.has_value());
}

TEST_F(PlayerSaveFileTest, StringLengthsAreSevenBitEncoded) {
  struct Case {
    size_t length;
    std::vector<uint8_t> prefix;
  };
  // Each prefix byte carries seven bits, lowest first, and its top bit says that another follows.
  // 200 is 0x48 plus 1 * 128, giving C8 01; 127 is the last length that fits one byte and 16384
  // the first that needs three.
  const Case cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
  for (const Case& c : cases) {
    PlayerSaveFile f;
    f.saveTime = std::string(c.length, 'x');
    const auto bytes = bytesOf(f);
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(c.prefix.size())), c.prefix) << c.length;
    EXPECT_EQ(parse(bytes)->saveTime.size(), c.length);
  }
  PlayerSaveFile f;
  f.saveTime = "生存 — ünïcode";
  EXPECT_EQ(parse(bytesOf(f))->saveTime, f.saveTime);
}

TEST_F(PlayerSaveFileTest, EachOptionalBlockMayBeAbsent) {
  // At 0 only the progress fields remain, and at 9 no block is dropped.
  for (int firstAbsent = 0; firstAbsent <= 9; ++firstAbsent) {
    const PlayerSaveFile f = withBlocksBefore(fullSample(), firstAbsent);
    auto back = parse(bytesOf(f));
    ASSERT_TRUE(back.has_value()) << firstAbsent;
    EXPECT_EQ(*back, f) << "blocks before " << firstAbsent;
  }
}

TEST_F(PlayerSaveFileTest, ACutFileReadsOnlyWhereAFieldGroupEnds) {
  // The lengths at which a file is whole: the save time alone, then the progress fields, then
  // each optional block in turn.
  struct Boundary {
    const char* after;
    size_t length;
  };
  std::vector<Boundary> boundaries;
  PlayerSaveFile header;
  header.saveTime = fullSample().saveTime;
  boundaries.push_back({"the save time", bytesOf(header).size()});
  const char* names[] = {"field 26", "block A", "block B", "block C", "block D", "block E", "block F", "block G", "block H", "block I"};
  // names[i] is the last part kept when block i is the first one absent, so names[0] stands for
  // the progress fields with no block after them.
  for (int i = 0; i <= 9; ++i) boundaries.push_back({names[i], bytesOf(withBlocksBefore(fullSample(), i)).size()});
  const auto full = bytesOf(fullSample());
  ASSERT_EQ(boundaries.back().length, full.size());

  std::set<size_t> whole;
  for (const Boundary& b : boundaries) {
    whole.insert(b.length);
    std::vector<uint8_t> cut(full.begin(), full.begin() + std::ptrdiff_t(b.length));
    EXPECT_TRUE(parse(cut).has_value()) << "cut after " << b.after;
  }
  // Every other length is a file cut inside a field: damaged, and said where.
  for (size_t length = 0; length < full.size(); ++length) {
    // Length 0 is not among the boundaries, so an empty file counts as damaged too.
    if (whole.count(length)) continue;
    std::string why;
    std::vector<uint8_t> cut(full.begin(), full.begin() + std::ptrdiff_t(length));
    EXPECT_FALSE(parse(cut, &why).has_value()) << "cut at byte " << length;
    EXPECT_NE(why.find("(byte "), std::string::npos) << why;
  }
}

TEST_F(PlayerSaveFileTest, ErrorsNameTheFieldWhereTheFileBreaks) {
  const auto full = bytesOf(fullSample());
  const size_t start = afterSaveTime(fullSample());
  struct Case {
    size_t cut;
    const char* field;
  };
  // With a 21-character save time the progress fields start at byte 22. Ten four-byte integers
  // come first, so 4 * 9 + 1 cuts inside the tenth and 4 * 10 + 3 inside the count that precedes
  // the workbench levels.
  const Case cases[] = {
      {0, "the save time"},
      {5, "the save time"},
      {start + 2, "the day count"},
      {start + 4 * 9 + 1, "the one-time goods"},
      {start + 4 * 10 + 3, "the workbench levels"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(parse(std::vector<uint8_t>(full.begin(), full.begin() + std::ptrdiff_t(c.cut)), &why));
    EXPECT_NE(why.find(c.field), std::string::npos) << c.cut << ": " << why;
  }
}

TEST_F(PlayerSaveFileTest, HostileCountsAndIdsAreDamage) {
  const PlayerSaveFile sample = fullSample();
  const size_t benches = afterSaveTime(sample) + 4 * 10;  // the workbench count
  struct Case {
    const char* what;
    size_t at;
    int32_t value;
    const char* says;
  };
  // Skips the four bench levels, three lists of three, the five equipment slots, each list with
  // its own four-byte count, and then the single main task index. That is 20 + 48 + 24 + 4 = 96
  // bytes past the bench count.
  const size_t sideTasks = benches + (4 + 16) + (4 + 12) * 3 + (4 + 20) + 4;
  const Case cases[] = {
      {"more benches than there are", benches, 5, "more than its 4 slots"},
      {"a negative count", benches, -1, "workbench"},
      {"a huge count", sideTasks, 0x7FFFFFFF, "side tasks"},
      {"a count past the end", sideTasks, 1000, "side tasks"},
  };
  for (const Case& c : cases) {
    auto bytes = bytesOf(sample);
    putInt(bytes, c.at, c.value);
    std::string why;
    EXPECT_FALSE(parse(bytes, &why).has_value()) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
  }

  PlayerSaveFile unknown = sample;
  // Instance id 20 is free in the sample, so the unknown data id is the only thing wrong with this
  // item.
  unknown.progress->m_allMaterials.push_back({20, 4242, 1, std::nullopt});
  std::string why;
  EXPECT_FALSE(parse(bytesOf(unknown), &why).has_value());
  EXPECT_NE(why.find("data id 4242"), std::string::npos) << why;

  // A length prefix that never ends, or runs past the end of the file.
  EXPECT_FALSE(parse({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 'a'}).has_value());
  // The prefix promises 127 bytes and only two follow.
  EXPECT_FALSE(parse({0x7F, 'a', 'b'}).has_value());
}

TEST_F(PlayerSaveFileTest, BytesAfterTheLastKnownBlockAreKept) {
  PlayerSaveFile f = fullSample();
  f.trailing = std::string("\x01\x02later", 7);
  auto back = parse(bytesOf(f));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->trailing, f.trailing);
}

TEST_F(PlayerSaveFileTest, OnlyAPrefixOfTheBlocksCanBeWritten) {
  EXPECT_EQ(fullSample().shapeError(), "");
  PlayerSaveFile gap = fullSample();
  // This removes block C while D and the later blocks stay, a gap that the file order cannot
  // express.
  gap.fatigue.reset();
  EXPECT_NE(gap.shapeError().find("block D needs block C"), std::string::npos) << gap.shapeError();
  PlayerSaveFile header;
  header.m_teammates = std::vector<std::string>{};
  EXPECT_NE(header.shapeError(), "");
  PlayerSaveFile wide = fullSample();
  // The sample already fills all five equipment slots, so this makes a sixth.
  wide.progress->m_curUsedEquip.push_back(1);
  EXPECT_NE(wide.shapeError().find("armour"), std::string::npos) << wide.shapeError();
}

}  // namespace
