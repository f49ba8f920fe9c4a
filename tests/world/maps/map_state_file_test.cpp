// The map state file: what it holds and how it comes back, the older form without the id lists,
// and the damaged files that must be refused rather than believed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nrbf/serialize.hpp"
#include "tests/world/maps/map_data_samples.hpp"
#include "world/maps/map_state_file.hpp"

namespace {

using namespace map_samples;

// Turns map states into bytes and back in memory, without touching the disk. The round trip uses
// MapStateFile::encode, while the older form, null records and most damaged content come from
// bytesOf, which serialises an object graph directly. Input that must be accepted goes through
// decoded, which reports the decoder's reason if it fails. The table of damaged files calls decode
// itself, since there a null result with an error text is the success.
std::shared_ptr<MapData> decoded(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  auto data = MapStateFile::decode(bytes, error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Works for any root that lists its nrbf members, so a test can write an OldMapData or a bare
// MonsterData as well as a MapData. On failure it records the error and returns no bytes, because
// there is no value to dereference.
template <class T>
std::vector<std::uint8_t> bytesOf(const T& root) {
  auto bytes = engine::nrbf::serialize(root);
  EXPECT_TRUE(bytes) << bytes.error();
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

TEST(MapStateFile, EverythingComesBack) {
  // Covers an untouched state as well as a full one, whose save-map list is explicitly assigned an
  // empty vector. Each must compare equal after the trip.
  for (const MapData& original : {MapData{}, fullMap()}) {
    std::string error;
    auto bytes = MapStateFile::encode(original, error);
    ASSERT_TRUE(bytes) << error;
    auto back = decoded(*bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(*back, original));
  }
}

TEST(MapStateFile, TheOlderFormWithTwoListsReadsAndEveryTriggerIsEnabled) {
  OldMapData old;
  old.m_monsterData.push_back(std::make_shared<MonsterData>(MonsterData{3, 60, true, 1.7e9}));
  auto back = decoded(bytesOf(old));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->m_monsterData.size(), 1u);
  EXPECT_EQ(*back->m_monsterData[0], (MonsterData{3, 60, true, 1.7e9}));
  // The older file says nothing about these lists, so they may come back unset or empty. Both mean
  // that no trigger is disabled.
  for (const auto* list : {&back->m_unenableCinemaTriggerIdxs, &back->m_unenableTaskTriggerIdxs,
                           &back->m_unenableOverHeadTextTriggerIdxs, &back->m_unEnableSaveMapTriggerIdxs})
    EXPECT_TRUE(!*list || (*list)->empty());
  EXPECT_TRUE(back->isEnableCinemaTrigger(3));
  EXPECT_TRUE(back->isTaskTriggerEnable(3));
  back->setOverHeadTextTriggerDisAble(3);  // made on first use
  EXPECT_EQ(*back->m_unenableOverHeadTextTriggerIdxs, std::vector<int>{3});
}

TEST(MapStateFile, NullRecordsCarryNothingAndAreDropped) {
  MapData data = fullMap();
  // One null goes in front and one at the end. Dropping them must leave the other records in their
  // order, since same compares index by index.
  data.m_monsterData.insert(data.m_monsterData.begin(), nullptr);
  data.m_CollectData.push_back(nullptr);
  auto back = decoded(bytesOf(data));
  ASSERT_TRUE(back);
  EXPECT_TRUE(same(*back, fullMap()));
}

struct Damage {
  const char* what;
  std::vector<std::uint8_t> bytes;
  const char* said;  // part of the error
};

std::vector<std::uint8_t> truncated() {
  auto bytes = bytesOf(fullMap());
  // Keeps the start of a real file, so the data begins well and then ends too early.
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// Puts a single record into an otherwise default state, so a refusal can only be about that
// record. withCollect and withCinemaIds do the same for their lists.
std::vector<std::uint8_t> withMonster(MonsterData m) {
  MapData data;
  data.m_monsterData.push_back(std::make_shared<MonsterData>(m));
  return bytesOf(data);
}

std::vector<std::uint8_t> withCollect(CollectData c) {
  MapData data;
  data.m_CollectData.push_back(std::make_shared<CollectData>(c));
  return bytesOf(data);
}

std::vector<std::uint8_t> withCinemaIds(std::vector<int> ids) {
  MapData data;
  data.m_unenableCinemaTriggerIdxs = std::move(ids);
  return bytesOf(data);
}

TEST(MapStateFile, DamagedFilesAreRefusedWithTheReason) {
  // Every ordered comparison with NaN is false, so a check for "too small or too large" would let
  // it pass. It needs a test of its own.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The two size cases lie exactly one above their limits. The bad trigger id follows two good
  // ones, so checking just the first entry is not enough. A group count of -5 is refused although
  // fullMap holds -1 in the same field and reads back.
  const Damage cases[] = {
      {"empty", {}, ""},
      {"not a graph", {'h', 'e', 'l', 'l', 'o'}, ""},
      {"cut short", truncated(), ""},
      {"another root class", bytesOf(MonsterData{}), "root"},
      {"a class that has no place here", bytesOf(IntruderMapData{}), "unexpected class \"Intruder\""},
      {"an id out of range", withMonster({5'000'000, 0, false, 0}), "id 5000000"},
      {"a negative id", withMonster({-7, 0, false, 0}), "id -7"},
      {"a death time that is not a number", withMonster({1, 60, true, nan}), "not a number"},
      {"a collect time that is not a number", withCollect({nan, 1e9f, 0, true, -1, -1, 2}), "not a number"},
      {"a group count out of range", withCollect({0, 1e9f, 0, false, -5, -1, 2}), "out of range"},
      {"leftovers that do not pair up", withCollect({0, 1e9f, 0, false, -1, -1, 2, {8, 9}, {1}}), "pair up"},
      {"a negative leftover", withCollect({0, 1e9f, 0, false, -1, -1, 2, {8}, {-3}}), "negative"},
      {"a trigger id out of range", withCinemaIds({1, 2, 99'999'999}), "99999999"},
      {"too many records", withCinemaIds(std::vector<int>(MapStateFile::kMaxRecords + 1, 1)), "entries"},
      {"too long", std::vector<std::uint8_t>(MapStateFile::kMaxFileBytes + 1, 0), "bytes long"},
  };
  for (const Damage& c : cases) {
    std::string error;
    EXPECT_FALSE(MapStateFile::decode(c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // Looks for a part of the message only, so the wording around it can change without breaking
    // the case.
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
