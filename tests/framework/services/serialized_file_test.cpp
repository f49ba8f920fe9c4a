// Map-state and companion files: records as .NET object graphs, written whole, read back or
// treated as absent.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "framework/services/file_utils.hpp"
#include "tests/framework/services/test_support.hpp"

namespace {

// A record with a number, a text and a list. The defaulted comparison lets whole records be
// checked after a round trip.
struct MonsterState {
  static constexpr std::string_view nrbfClass = "MonsterState";
  int m_uuid = -1;
  std::string m_name;
  std::vector<int> m_drops;
  bool operator==(const MonsterState&) const = default;
  template <class Members>
  void nrbfMembers(Members& m) {
    // The same member list serves writing and reading, so name and field are paired in one place.
    // A field left out here would not survive the round trip.
    m("m_uuid", m_uuid)("m_name", m_name)("m_drops", engine::nrbf::asList(m_drops));
  }
};

class SerializedFileTest : public ::testing::Test {
 protected:
  std::string at(const std::string& name) const { return (dir.path() / name).string(); }
  services_test::FreshDataDir dir;
};

TEST_F(SerializedFileTest, ARecordGoesToBytesAndBack) {
  // Bear has no drops, so an empty list has to come back as well as a filled one.
  const std::map<int, MonsterState> monsters{{3, {3, "Wolf", {1, 2}}}, {8, {8, "Bear", {}}}};
  auto bytes = FileUtils::SerializeBinary(monsters);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ((*bytes)[0], 0);  // the stream header record
  auto back = FileUtils::DeSerializeBinary<std::map<int, MonsterState>>(*bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, monsters);
}

TEST_F(SerializedFileTest, BytesThatAreNoGraphOfTheRecordGiveNothingAndAnError) {
  auto good = *FileUtils::SerializeBinary(MonsterState{1, "Wolf", {4}});
  // The halved stream starts well and breaks off, and the last case is a sound stream of another
  // type. Both have to be refused like plain garbage, without a partly filled record.
  const std::vector<std::vector<uint8_t>> cases = {
      {},
      {'g', 'a', 'r', 'b', 'a', 'g', 'e'},
      std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)),
      *FileUtils::SerializeBinary(std::map<int, int>{{1, 2}}),  // a graph, but of another type
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Each case gets its own capture; with a shared one the first error would satisfy the checks
    // of all later ones.
    services_test::LogCapture log;
    EXPECT_FALSE(FileUtils::DeSerializeBinary<MonsterState>(cases[i]).has_value()) << i;
    EXPECT_TRUE(log.saidError("cannot read the object graph")) << i;
  }
}

TEST_F(SerializedFileTest, AFileIsWrittenWholeAndABadOneCountsAsAbsent) {
  const MonsterState wolf{5, "Wolf", {7, 7}};
  ASSERT_TRUE(FileUtils::writeSerialized(at("Seaside_01"), wolf));
  EXPECT_EQ(FileUtils::readSerialized<MonsterState>(at("Seaside_01")), wolf);

  EXPECT_FALSE(FileUtils::readSerialized<MonsterState>(at("never_visited")).has_value());

  // The length is given because the text contains zero bytes: 5 header bytes and 7 letters make
  // 12. The first byte is the 0 a good stream starts with, so looking at that alone would not
  // reveal the damage.
  std::ofstream(at("Cave"), std::ios::binary) << std::string("\x00\x01\x00\x00\x00garbage", 12);
  services_test::LogCapture log;
  // The caller gets the same empty result as for a map never visited; the log names the damaged
  // file.
  EXPECT_FALSE(FileUtils::readSerialized<MonsterState>(at("Cave")).has_value());
  EXPECT_TRUE(log.saidError("the file " + at("Cave") + " is treated as absent"));

  // The missing folder is not created. The write reports false, and the file saved earlier stays
  // readable.
  EXPECT_FALSE(FileUtils::writeSerialized(at("no-slot/Seaside_01"), wolf));
  EXPECT_EQ(FileUtils::readSerialized<MonsterState>(at("Seaside_01")), wolf);
}

}  // namespace
