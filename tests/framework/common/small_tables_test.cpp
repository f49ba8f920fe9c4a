// The text, shop, map-description, monster-speech and sign-in readers.
#include <gtest/gtest.h>

#include "framework/common/table_readers.hpp"
#include "table_fixture.hpp"

using namespace vorn::Common;
using table_fixture::Changes;
using table_fixture::element;

namespace {

// Runs the call and hands back the error it throws, so a test can compare the fields. If nothing
// is thrown, the test is marked as failed but goes on with an empty error. Exceptions of other
// types pass through.
template <class Fn>
DataError errorOf(Fn&& fn) {
  try {
    fn();
  } catch (const DataLoadError& e) {
    return e.error();
  }
  ADD_FAILURE() << "no data error";
  return {};
}

// The text and the map-description tables share this root element.
std::string msg(const std::string& items) { return "<Msg>" + items + "</Msg>"; }

}  // namespace

TEST(TextTable, ReadsTheContentOfTheLanguage) {
  TextTable t;
  std::string xml = msg(R"(<Item id="key_bag" content_en="Bag" content_cht="背包" content_ch="背包"/>)");
  // The language picks the attribute to read: the same element gives "Bag" from content_en and
  // "背包" from content_ch.
  readTextTable(t, xml, "xmlData/msg", vorn::res_Location_en);
  ASSERT_NE(t.find("key_bag"), nullptr);
  EXPECT_EQ(*t.find("key_bag"), "Bag");
  // A fresh table is needed, because reading the same key into the first one again would be an
  // error.
  TextTable ch;
  readTextTable(ch, xml, "xmlData/msg", vorn::res_Location_ch);
  EXPECT_EQ(*ch.find("key_bag"), "背包");
}

TEST(TextTable, Errors) {
  struct Case {
    const char* what;
    // An empty second text means that only one file is read. When there are two, the fault is
    // expected in the second.
    std::string first, second;
    std::string attribute;
  };
  std::vector<Case> cases = {
      {"no English content even with the Chinese one", msg(R"(<Item id="a" content_ch="甲"/>)"), "", "content_en"},
      {"no id", msg(R"(<Item content_en="A"/>)"), "", "id"},
      {"a key twice in one table", msg(R"(<Item id="a" content_en="A"/><Item id="a" content_en="B"/>)"), "", "id"},
      {"a key in two tables", msg(R"(<Item id="a" content_en="A"/>)"), msg(R"(<Item id="a" content_en="B"/>)"), "id"},
      {"no root", "<Texts/>", "", ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextTable t;
    DataError e = errorOf([&] {
      readTextTable(t, c.first, "xmlData/msg", vorn::res_Location_en);
      // Both reads go into the same table, so a key must be unique across the files and not only
      // within one.
      if (!c.second.empty()) readTextTable(t, c.second, "xmlData/msg2", vorn::res_Location_en);
    });
    EXPECT_EQ(e.attribute, c.attribute);
    // The error names the file being read when the clash shows, not the one that held the key
    // first.
    EXPECT_EQ(e.file, c.second.empty() ? "xmlData/msg" : "xmlData/msg2");
  }
}

TEST(TextTable, AllLanguagesAppendsThreeMaps) {
  // The list starts with one map, and the three new ones go behind it: English at 1, content_cht
  // at 2 and content_ch at 3. A missing language gives an empty text here, while readTextTable
  // reports its missing content as an error.
  std::vector<TextTable> maps(1);
  readTextTableAllLanguages(maps, msg(R"(<Item id="a" content_en="A" content_ch="甲"/>)"), "xmlData/msg");
  ASSERT_EQ(maps.size(), 4u);
  EXPECT_EQ(*maps[1].find("a"), "A");
  EXPECT_EQ(*maps[2].find("a"), "");
  EXPECT_EQ(*maps[3].find("a"), "甲");
}

namespace {
// A valid one-time good without rewards. Its id 3 matters to the error cases, where 35 would fall
// on the same bit.
const table_fixture::Attrs kGood = {{"id", "3"},         {"name", "Pack"},      {"description", "D"},
                                    {"shoptype", "2"},   {"buytype", "1"},      {"price", "1.5"},
                                    {"shopimage", "ui/shop/3"}, {"sku", "sku3"}, {"isOnly", "1"},
                                    {"commIndex", "0"}};
// Builds a table of one good from kGood. The changes replace or remove attributes, while extra
// adds those that an ordinary good does not have. Data errors pass through to the caller.
ShopTable shop(const Changes& changes, const table_fixture::Attrs& extra = {}) {
  table_fixture::Attrs attrs = kGood;
  attrs.insert(attrs.end(), extra.begin(), extra.end());
  ShopTable t;
  readShopTable(t, "<ShopItem>" + element("Item", attrs, changes) + "</ShopItem>", "xmlData/ShopItem_en");
  return t;
}
}  // namespace

TEST(ShopTable, GoodsAndGifts) {
  ShopTable t = shop({});
  const ShopItem& g = *t.find(3);
  EXPECT_EQ(g.name, "Pack");
  EXPECT_FLOAT_EQ(g.price, 1.5f);
  EXPECT_EQ(g.isOnly, 1);
  // commIndex is a list even when it holds a single number.
  EXPECT_EQ(g.commIds, (std::vector<int>{0}));
  EXPECT_TRUE(g.rewardIds.empty());

  // Type 5 is a gift, which must carry its reward lists; the type 2 good above loads without them
  // and has none.
  ShopTable gift = shop({{"shoptype", "5"}}, {{"rewardIds", "8,9"}, {"rewardNums", "2,30"}});
  EXPECT_EQ(gift.find(3)->rewardIds, (std::vector<int>{8, 9}));
  EXPECT_EQ(gift.find(3)->rewardNums, (std::vector<int>{2, 30}));
}

TEST(ShopTable, Errors) {
  struct Case {
    const char* what;
    Changes changes;
    std::string attribute;
  };
  // A one-time good may have ids from 0 to 31 only, one for each bit: 35 mod 32 is 3, and -1 has
  // no bit at all.
  std::vector<Case> cases = {
      {"a gift without its reward lists", {{"shoptype", "5"}}, "rewardIds"},
      {"a price that is not a number", {{"price", "1,5"}}, "price"},
      {"an empty commIndex", {{"commIndex", ""}}, "commIndex"},
      // One-time goods are remembered as bit (id mod 32); id 35 would share the bit of good 3.
      {"a one-time good beyond the bits", {{"id", "35"}}, "id"},
      {"a negative one-time good", {{"id", "-1"}}, "id"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorOf([&] { shop(c.changes); }).attribute, c.attribute);
  }
  // Without isOnly no bit is used, so the same id 35 is accepted.
  EXPECT_NO_THROW(shop({{"id", "35"}, {"isOnly", "0"}}));
}

TEST(ShopTable, RepeatedId) {
  ShopTable t;
  // Two equal goods in one document: the second is refused and does not replace the first.
  std::string xml = "<ShopItem>" + element("Item", kGood) + element("Item", kGood) + "</ShopItem>";
  EXPECT_EQ(errorOf([&] { readShopTable(t, xml, "xmlData/ShopItem_en"); }).attribute, "id");
}

namespace {
// A comma separates the entries of a list and a slash separates groups of them: "1,2/3" is the
// group 1, 2 and then the group 3.
const table_fixture::Attrs kMap = {{"id", "Seaside_01(Clone)"}, {"mapName", "key_bigmap_hs"},
                                   {"monsterName", "Wolf,Bear"}, {"monsterAtk", "10,20"},
                                   {"monsterDef", "5,6"},        {"foodid", "8"},
                                   {"monsterfoodId", "101,102/103"}, {"shopName", "key_junglemerchants"},
                                   {"shopIndex", "1,2/3"}};
}

TEST(MapDesTable, ListsGroupsAndRowNumbers) {
  MapDesTable t;
  // The first two rows have the same id and both are kept, because the table is keyed by the row
  // number, counted from 0. The id only ends up in the record's name.
  std::string rows = element("Item", kMap) +
                     element("Item", kMap, {{"monsterAtk", ""}, {"shopIndex", ""}, {"monsterfoodId", ""}, {"shopName", ""}}) +
                     element("Item", kMap, {{"id", "third"}});
  readMapDesTable(t, msg(rows), "xmlData/mapdes");
  ASSERT_EQ(t.size(), 3u);
  const MapDes& a = *t.find(0);
  EXPECT_EQ(a.monsterName, (std::vector<std::string>{"Wolf", "Bear"}));
  // The icons have no attribute of their own in these rows and equal the monster names.
  EXPECT_EQ(a.monsterIcon, a.monsterName);
  // The food groups are stored under their group number, while the shop groups below are a plain
  // list of lists.
  EXPECT_EQ(*a.MonsterfoodId.find(0), (std::vector<int>{101, 102}));
  EXPECT_EQ(*a.MonsterfoodId.find(1), (std::vector<int>{103}));
  EXPECT_EQ(a.m_shopIdex, (std::vector<std::vector<int>>{{1, 2}, {3}}));
  const MapDes& b = *t.find(1);
  // An empty attribute is an empty list here, with no entry and no error.
  EXPECT_TRUE(b.monsterAtk.empty());
  EXPECT_TRUE(b.m_shopIdex.empty());
  EXPECT_TRUE(b.m_shopName.empty());
  EXPECT_EQ(b.MonsterfoodId.size(), 0u);
  EXPECT_EQ(t.find(2)->name, "third");
}

TEST(MapDesTable, Errors) {
  // A list may be empty as a whole but must not have a hole: "1,/3" lacks an entry after the comma
  // and "8,,9" one in the middle. "5,x" fails because x is not a number.
  for (auto [attr, value] : std::vector<std::pair<std::string, std::string>>{
           {"monsterDef", "5,x"}, {"shopIndex", "1,/3"}, {"foodid", "8,,9"}}) {
    SCOPED_TRACE(attr);
    MapDesTable t;
    EXPECT_EQ(errorOf([&] { readMapDesTable(t, msg(element("Item", kMap, {{attr, value}})), "xmlData/mapdes"); }).attribute,
              attr);
  }
  // Leaving an attribute out is an error, unlike giving it an empty value.
  MapDesTable t;
  EXPECT_EQ(errorOf([&] { readMapDesTable(t, msg(element("Item", kMap, {{"mapName", std::nullopt}})), "m"); }).attribute,
            "mapName");
}

namespace {
// zhuijiMsg and leaveMsg hold the same "a/b" on purpose, to show that only the first is split at
// the slash.
const table_fixture::Attrs kChat = {{"name", "Wolf"},       {"zhuijiMsg", "a/b"}, {"zhuijiGl", "50"},
                                    {"leaveMsg", "a/b"},    {"leaveGl", "10"},    {"attackMsg", ""},
                                    {"attackGl", "20"},     {"hurtMsg", "ow"},    {"hurtGl", "30"},
                                    {"diedMsg", "x/y/z"},   {"diedGl", "40"}};
}

TEST(MonsterChatTable, SplitsEachListByItsSeparator) {
  MonsterChatTable t;
  readMonsterChatTable(t, "<chatMsg>" + element("Item", kChat) + "</chatMsg>", "xmlData/chatMsg_en");
  const monsterChat& c = *t.find("Wolf");
  EXPECT_EQ(c.zhuijiMsg, (std::vector<std::string>{"a", "b"}));
  // The slash is ordinary text in this list, so it stays one message.
  EXPECT_EQ(c.leaveMsg, (std::vector<std::string>{"a/b"}));
  // An empty message attribute gives one empty message, not an empty list as in the map
  // descriptions.
  EXPECT_EQ(c.attackMsg, (std::vector<std::string>{""}));
  EXPECT_EQ(c.diedMsg.size(), 3u);
  EXPECT_EQ(c.hurtGl, 30);
}

TEST(MonsterChatTable, Errors) {
  MonsterChatTable t;
  EXPECT_EQ(errorOf([&] {
              readMonsterChatTable(t, "<chatMsg>" + element("Item", kChat, {{"diedGl", "often"}}) + "</chatMsg>", "c");
            }).attribute,
            "diedGl");
  MonsterChatTable twice;
  // The name is the key of the table, so a second "Wolf" is refused.
  EXPECT_EQ(errorOf([&] {
              readMonsterChatTable(twice, "<chatMsg>" + element("Item", kChat) + element("Item", kChat) + "</chatMsg>",
                                   "c");
            }).attribute,
            "name");
}

TEST(DailySignTable, RewardsAndErrors) {
  DailySignTable t;
  readDailySignTable(t, R"(<Parent><Item id="0" groupId="2" rewardId="8" rewardNum="3"/></Parent>)", "xmlData/dailySign");
  // Groups are counted from 0, so groupId 2 is the third type.
  EXPECT_EQ(t.find(0)->m_groupType, type_third);
  EXPECT_EQ(t.find(0)->m_rewardNum, 3);
  // One fault in each: no rewardNum, a repeated id, a root that is not Parent, and groupId 3, one
  // past the last group.
  for (const char* xml : {R"(<Parent><Item id="0" groupId="0" rewardId="8"/></Parent>)",
                          R"(<Parent><Item id="0" groupId="0" rewardId="8" rewardNum="1"/><Item id="0" groupId="0" rewardId="8" rewardNum="1"/></Parent>)",
                          R"(<Item id="0"/>)",
                          R"(<Parent><Item id="0" groupId="3" rewardId="8" rewardNum="1"/></Parent>)"}) {
    SCOPED_TRACE(xml);
    DailySignTable d;
    EXPECT_THROW(readDailySignTable(d, xml, "xmlData/dailySign"), DataLoadError);
  }
}
