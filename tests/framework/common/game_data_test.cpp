/*
 * Exercises the text keys, GameData's look-ups, task rewards and the OrderedMap container with
 * small hand-made entries, so no asset file is read. The look-up tests put entries into GameData's
 * static tables and read them back through its getters, while the other tests use constants or
 * objects of their own.
 */
#include <gtest/gtest.h>

#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"

using namespace vorn::Common;

namespace {
// The tables are static and outlive a test, so they are emptied on both sides: before, against
// leftovers of earlier tests, and after, to leave nothing for later ones.
struct GameDataTest : ::testing::Test {
  void SetUp() override { GameData::resetTables(); }
  void TearDown() override { GameData::resetTables(); }
};
}  // namespace

TEST(TextKeyList, NamesAndIds) {
  EXPECT_EQ(TextKey::TextKey_Idx_none, -1);
  EXPECT_EQ(TextKey::test, 0);
  EXPECT_EQ(TextKey::key_bag, 5);
  EXPECT_EQ(TextKey::key_needBait, 63);
  EXPECT_EQ(TextKey::key_repairMsg, 258);
  EXPECT_EQ(TextKey::name(TextKey::Key_SafeRoomUnlockDes), "Key_SafeRoomUnlockDes");
  // The index -1 has no name and gives an empty text instead of reading before the first entry.
  EXPECT_EQ(TextKey::name(TextKey::TextKey_Idx_none), "");
  EXPECT_EQ(TextKey::fromName("t_Wolf"), TextKey::t_Wolf);
  // Names are matched with their exact case.
  EXPECT_EQ(TextKey::fromName("T_WOLF"), std::nullopt);
  // The round trip also proves the names unique: if two indexes shared one, fromName could give
  // back only one of them and the other would fail.
  for (int i = 0; i < TextKey::count; ++i) {
    auto idx = static_cast<TextKey::TextKey_Idx>(i);
    EXPECT_EQ(TextKey::fromName(TextKey::name(idx)), idx);
  }
}

TEST_F(GameDataTest, TextLookUps) {
  GameData::m_msg.tryAdd("key_bag", "Bag");
  GameData::m_msg.tryAdd("key_0_m_name", "Prologue");
  GameData::m_msg.tryAdd("key_1005_m_name", "Five");
  GameData::m_msg.tryAdd("300", "by number");
  EXPECT_EQ(GameData::getMsgByKey(TextKey::key_bag), "Bag");
  // A missing text is empty when asked for by index, but a look-up by string gives the asked
  // string back, as "Seaside_01" shows below.
  EXPECT_EQ(GameData::getMsgByKey(TextKey::gold), "");
  // Index 300 is looked up under its decimal text, "300".
  EXPECT_EQ(GameData::getMsgByKey(static_cast<TextKey::TextKey_Idx>(300)), "by number");
  EXPECT_EQ(GameData::getMsgBykeyStr("key_bag"), "Bag");
  EXPECT_EQ(GameData::getMsgBykeyStr("Seaside_01"), "Seaside_01");
  EXPECT_EQ(GameData::getMsgBykeyStr(""), "");
  // The key holds the task number plus 1000: -1000 gives key_0_m_name and 5 gives key_1005_m_name.
  EXPECT_EQ(GameData::getMsgByTaskStr(-1000, "m_name"), "Prologue");
  EXPECT_EQ(GameData::getMsgByTaskStr(5, "m_name"), "Five");
  EXPECT_EQ(GameData::getMsgByTaskStr(5, "m_describ"), "");
}

TEST(GameDataExportKey, Table) {
  struct Case {
    const char* text;
    bool expected;
  };
  // After "key_" a number may follow, but nothing at all or a lone sign passes too. A letter or a
  // second underscore fails.
  for (auto [text, expected] : std::vector<Case>{{"key_12", true},
                                                 {"key_", true},
                                                 {"key_-3", true},
                                                 {"key_+", true},
                                                 {"key_a", false},
                                                 {"key_1_2", false},
                                                 {"text", false},
                                                 {"key12", false},
                                                 {"", false}}) {
    EXPECT_EQ(GameData::isExportKey(text), expected) << text;
  }
}

TEST_F(GameDataTest, ItemRecordsAsTheAskedClass) {
  auto w = std::make_shared<WeaponData>();
  w->m_Id = 4401;
  GameData::m_materialData.tryAdd(4401, w);
  EXPECT_EQ(GameData::getMaterailDataById<WeaponData>(4401), w);
  EXPECT_EQ(GameData::getMaterailDataById<MaterialData>(4401)->m_Id, 4401);
  // A record of another class and an unknown id are different errors. std::out_of_range is itself
  // a std::logic_error, so a caller that tells them apart must catch it first.
  EXPECT_THROW(GameData::getMaterailDataById<EquipData>(4401), std::logic_error);
  EXPECT_THROW(GameData::getMaterailDataById<WeaponData>(1), std::out_of_range);
}

TEST(GameDataBroadcasts, Names) {
  // A broadcast's text does not follow from the name of its constant, so the strings themselves
  // are pinned here.
  EXPECT_EQ(GameData::BROADCAST_BuyEvent, "BROADCAST_ButEvent");
  EXPECT_EQ(GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT, "Flush_Dailysign_Reddot");
  EXPECT_EQ(GameData::BROADCAST_taskChanged, "TaskChanged");
}

TEST(TaskRecords, RewardsAndKinds) {
  TaskData t;
  // A reward counts only with a real item and a number above zero: item -1 is dropped despite its
  // 3, item 5 for its 0, and only 7 with 2 stays.
  t.m_rewardIdxs = std::vector<int>{-1, 5, 7};
  t.m_rewardNums = std::vector<int>{3, 0, 2};
  auto rewards = t.getAllRewards();
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(*rewards.find(7), 2);
  EXPECT_EQ(TaskData{}.getAllRewards().size(), 0u);

  TaskData child;
  child.m_parentIdx = 4;
  EXPECT_FALSE(child.isMianTask());
  EXPECT_TRUE(child.isChildTask());
  EXPECT_TRUE(TaskData{}.isMianTask());
}

// Ids of a table may follow any pattern: sequential, strided, negative.
TEST(OrderedMapTable, FindsEveryKeyWhateverTheirPattern) {
  // Multiples of 1024 and 65536 share their low bits, which crowds a hash table that picks slots
  // by those bits. The largest key, 3000 * 65536 = 196608000, still fits an int.
  for (int stride : {1, 1024, 65536, -7}) {
    OrderedMap<int, int> m;
    for (int i = 0; i < 3000; ++i) ASSERT_TRUE(m.tryAdd(i * stride, i)) << stride;
    EXPECT_FALSE(m.tryAdd(5 * stride, 0));
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(*m.find(i * stride), i) << stride;
    EXPECT_EQ(m.find(3000 * stride), nullptr);
    // Key 0 was added first, so erasing it moves the start to value 1 while the last key must
    // still be found.
    EXPECT_TRUE(m.erase(0));
    EXPECT_EQ(m.begin()->second, 1);
    EXPECT_EQ(*m.find(2999 * stride), 2999);
    // A slot left over from before the clear would show up as a key still contained or as a
    // refused add.
    m.clear();
    EXPECT_TRUE(m.empty());
    EXPECT_FALSE(m.contains(stride));
    EXPECT_TRUE(m.tryAdd(stride, 9));
    EXPECT_EQ(*m.find(stride), 9);
  }
}

TEST(OrderedMapTable, KeepsOrderThroughAddsAndErases) {
  OrderedMap<std::string, int> m;
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(m.tryAdd("a fairly long key number " + std::to_string(i), i));
  EXPECT_FALSE(m.tryAdd("a fairly long key number 7", 0));
  EXPECT_EQ(m.size(), 100u);
  EXPECT_EQ(*m.find("a fairly long key number 7"), 7);
  EXPECT_TRUE(m.erase("a fairly long key number 3"));
  EXPECT_FALSE(m.erase("a fairly long key number 3"));
  // Setting a key that exists replaces its value in place, so the size stays at 99.
  m.set("a fairly long key number 5", 55);
  ASSERT_EQ(m.size(), 99u);
  EXPECT_EQ(*m.find(std::string_view("a fairly long key number 5")), 55);
  EXPECT_EQ(*m.find("a fairly long key number 99"), 99);
  EXPECT_EQ(m.find("a fairly long key number 3"), nullptr);
  std::vector<int> order;
  for (auto& [k, v] : m) order.push_back(v);
  // With 3 erased, position 3 holds 4: the gap closes and the order of adding is kept.
  EXPECT_EQ(order[2], 2);
  EXPECT_EQ(order[3], 4);
}
