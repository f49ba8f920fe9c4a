// The savefile tool run as a program: dump then write gives back the same bytes, and damaged
// files or documents are refused with a message, never a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/services/binary_file_writer.hpp"
#include "player/player_save_file.hpp"

namespace fs = std::filesystem;

namespace {

// Three items cover the cases the tests need: Wood (1) has no data element and so no wear, Knife
// (33) is a weapon with durability, and Key (71) is a special. The saves built below use only
// these ids, so an id such as 999 is sure to be unknown.
constexpr const char* kItems = R"(<?xml version="1.0" encoding="utf-8"?>
<Materials>
  <BaseMaterias>
    <Item ID="1" name="Wood" des="" type="0" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="20" prodectNum="1"/>
  </BaseMaterias>
  <Weapons>
    <Item ID="33" name="Knife" des="" type="6" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="8" capacity="1" prodectNum="1" weaponHeight="95" buffRate="0,0" buffType="0,0">
      <data minatk="12" maxatk="20" atktype="1" kangxingAtk="0,0,0" chargeTime="0.6" durabilityOff="1" durability="100" costrepaire="1" spinebone="weapon" spineimg="w" spineAnima="Melee1" isCanReset="1" angleMin="0" anglemMax="0" bulletNum="1" beatBack="0.3" beatBackDealy="0.1" buffPro="0,0"/>
    </Item>
  </Weapons>
  <Equips/>
  <Foods/>
  <Herbs/>
  <Ammos/>
  <Draws/>
  <Specials>
    <Item ID="71" name="Key" des="" type="11" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="2" sellPrice="0" capacity="1" prodectNum="1"/>
  </Specials>
</Materials>
)";

// Holds copies of both output streams, because the next run overwrites the files they were read
// from.
struct Result {
  int status;
  std::string out, err;
};

class SavefileTool : public ::testing::Test {
 protected:
  // The process id and the test name make the directory unique, so tests running side by side
  // don't overwrite each other's files. The same item text goes to a file for the tool and into
  // this process's own table, so both sides judge items alike.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("savefile_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    std::ofstream(dir_ / "items.xml") << kItems;
    vorn::Common::GameData::m_materialData.clear();
    vorn::Common::readMaterialTable(vorn::Common::GameData::m_materialData, kItems, "items");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program through the shell and waits for it, so both streams are complete when they
  // are read. Nothing is quoted, so arguments and paths must hold no spaces or shell characters.
  // The item table is appended to whatever command is given.
  Result tool(const std::string& args) const {
    const std::string out = (dir_ / "stdout").string(), err = (dir_ / "stderr").string();
    const std::string command = std::string(SAVEFILE_TOOL) + " " + args + " --items " + (dir_ / "items.xml").string() + " >" +
                                out + " 2>" + err;
    const int raw = std::system(command.c_str());
    // A run that was ended by a signal has no exit code and is reported as -1, which matches none
    // of the codes the tests expect.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
  }
  // Reads in binary so that bytes compare exactly. A file that can't be opened gives an empty
  // string, not an error.
  static std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path save(const PlayerSaveFile& file, const std::string& name) const {
    BinaryFileWriter writer(dir_ / name);
    file.write(writer);
    // The check is on close because a failed write would otherwise surface later as a puzzling
    // mismatch. EXPECT is used since ASSERT can't appear in a function that returns a value.
    EXPECT_TRUE(writer.close());
    return dir_ / name;
  }
  fs::path put(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool is pointed at the path. An existing file of that name is replaced, which lets loops
    // reuse one name.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }

  // A save with every optional block the tests touch filled in, so that a test can take one part
  // away and know that nothing else is absent.
  static PlayerSaveFile complete() {
    PlayerSaveFile f;
    f.saveTime = "3/7/2024 9:05:33 PM";
    PlayerSaveFile::Progress g;
    g.m_Hp = 300;
    g.m_gold = 55;
    g.WorkBenchLevel = {0, 1, 2, 3};
    g.m_curUsedWp = {4, -1, -1};
    g.m_curActivedNormalTaskIdx = {7, 7};
    CountTypeTask kill;
    kill.m_taskIdx = 5;
    kill.m_curCount = {2, 0};
    g.m_curActiveTaskFinishDic = {kill};
    // Wood carries no wear and the knife does, which exercises both forms of an item. The negative
    // durability shows that the sign survives.
    g.m_allMaterials = {{0, 1, 45, std::nullopt}, {4, 33, 1, ItemAttr{-3, true}}};
    g.m_maxIdx = 6;
    g.m_capacity = 10;
    g.m_normalGoods = {{5, 33, 1, ItemAttr{90, false}}};
    g.m_curUnlockMap = {"Prefabs/map/Seaside_01", "Prefabs/map/CaveOutSide"};
    g.AllTime = 123456;
    f.progress = g;
    f.m_teammates = std::vector<std::string>{"Prefabs/teammates/Ann"};
    f.sharing = PlayerSaveFile::Sharing{true, false};
    // Nine billion doesn't fit in 32 bits, so a narrowed time would show up as a different number
    // in the dump.
    f.fatigue = PlayerSaveFile::Fatigue{false, 9'000'000'000LL};
    f.m_isHealth = false;
    f.production = SavedProductionOrders{};
    f.watch = PlayerSaveFile::Watch{2, "1/5/2026 12:00:00 AM"};
    f.m_lastSleepNum = -10;
    f.m_isNewPlayer = false;
    f.m_taskGoods = std::vector<SavedItem>{{6, 71, 1, std::nullopt}};
    return f;
  }

  fs::path dir_;
};

// Four shapes are compared byte for byte: a full save, one with nothing but the save time, one
// with undecodable text and extra bytes at the end, and one that stops before the last two blocks.
TEST_F(SavefileTool, DumpThenWriteGivesBackTheSameBytes) {
  PlayerSaveFile header;
  header.saveTime = "12/18/2026 1:09:45 AM";
  PlayerSaveFile odd = complete();
  odd.saveTime = std::string("\xff\xfe not text", 11);  // not UTF-8
  odd.trailing = "\x01later";
  PlayerSaveFile older = complete();
  // Both final blocks are dropped together, because a later block without the one before it would
  // leave a gap.
  older.m_taskGoods.reset();
  older.m_isNewPlayer.reset();
  const PlayerSaveFile files[] = {complete(), header, odd, older};
  for (size_t i = 0; i < std::size(files); ++i) {
    const fs::path original = save(files[i], "original" + std::to_string(i));
    Result dumped = tool("dump " + original.string());
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    const fs::path json = put("dump.json", dumped.out);
    const fs::path again = dir_ / ("again" + std::to_string(i));
    Result written = tool("write " + json.string() + " " + again.string());
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(slurp(again), slurp(original)) << "file " << i;
  }
}

TEST_F(SavefileTool, TheDumpNamesFieldsAsThePlayerRecordDoes) {
  Result dumped = tool("dump " + save(complete(), "f").string());
  ASSERT_EQ(dumped.status, 0) << dumped.err;
  const auto json = nlohmann::json::parse(dumped.out);
  EXPECT_EQ(json["saveTime"], "3/7/2024 9:05:33 PM");
  EXPECT_EQ(json["m_gold"], 55);
  EXPECT_EQ(json["WorkBenchLevel"], nlohmann::json::parse("[0,1,2,3]"));
  EXPECT_EQ(json["m_allMaterials"][1]["m_curDurability"], -3);
  EXPECT_EQ(json["m_allMaterials"][1]["m_isUsed"], true);
  // An item without wear leaves the key out altogether, rather than writing a null or a zero that
  // would read back as wear.
  EXPECT_FALSE(json["m_allMaterials"][0].contains("m_curDurability"));
  EXPECT_EQ(json["m_curActiveTaskFinishDic"][0]["m_curCount"], nlohmann::json::parse("[2,0]"));
  EXPECT_EQ(json["m_lastSleepTime"], 9'000'000'000LL);
  EXPECT_EQ(json["m_taskGoods"][0]["m_matIdx"], 71);
  EXPECT_EQ(json["m_lastWatchTime"], "1/5/2026 12:00:00 AM");
}

TEST_F(SavefileTool, ADamagedFileIsRefusedWithAMessage) {
  const std::string whole = slurp(save(complete(), "whole"));
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  std::string noise(whole.size(), '\0');
  // A fixed formula gives the same noise on each run: 11, 48, 85 and so on, wrapping at 256. It is
  // as long as the real save, so length alone can't give it away.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37 + 11);
  std::string hugeCount = whole;
  // The save time has 19 characters, so the patch starts at 1 + 19 + 40 = 60. The four bytes read
  // as 2147483647 in little-endian order, and they replace four others so that nothing after them
  // shifts. A change to the fields ahead of this count moves the offset.
  hugeCount.replace(1 + complete().saveTime.size() + 40, 4, "\xff\xff\xff\x7f");  // the workbench count
  const Case cases[] = {
      {"cut", whole.substr(0, whole.size() / 2), "damaged player file"},
      {"noise", noise, "damaged player file"},
      {"a huge count", hugeCount, "workbench"},
      {"empty", "", "the save time"},
  };
  for (const Case& c : cases) {
    Result r = tool("dump " + put("bad", c.bytes).string());
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
    // Nothing may reach standard output before the damage is found, or a caller could keep half a
    // document.
    EXPECT_EQ(r.out, "") << c.what;
  }
  Result missing = tool("dump " + (dir_ / "nothing").string());
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

TEST_F(SavefileTool, ABrokenDocumentIsRefusedWithAMessage) {
  Result dumped = tool("dump " + save(complete(), "f").string());
  ASSERT_EQ(dumped.status, 0);
  // The ordered type keeps the fields in the order they were dumped, so each changed document
  // differs from the good one only where its case changes it.
  const auto good = nlohmann::ordered_json::parse(dumped.out);
  struct Case {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> change;
    const char* says;
  };
  // Each change breaks one rule. Five billion exceeds a 32-bit integer, the pushed slot is a
  // fourth after three, and the wood gets both wear fields so that the item's kind, not a
  // half-filled pair, is what gets refused.
  const Case cases[] = {
      {"a missing field", [](auto& j) { j.erase("m_gold"); }, "\"m_gold\" is missing"},
      {"a wrong type", [](auto& j) { j["m_Hp"] = "lots"; }, "\"m_Hp\" must be a whole number"},
      {"out of range", [](auto& j) { j["m_Hp"] = 5'000'000'000LL; }, "\"m_Hp\" is out of range"},
      {"an unknown field", [](auto& j) { j["m_gld"] = 1; }, "\"m_gld\" is not a field"},
      {"half a block", [](auto& j) { j.erase("isPingLun"); }, "come together"},
      {"a gap between blocks", [](auto& j) { j.erase("m_isHealth"); }, "block E needs block D"},
      {"too many slots", [](auto& j) { j["m_curUsedWp"].push_back(1); }, "weapon slots"},
      {"wear on wood", [](auto& j) { j["m_allMaterials"][0]["m_curDurability"] = 3, j["m_allMaterials"][0]["m_isUsed"] = false; }, "carries no wear"},
      {"an unknown item", [](auto& j) { j["m_normalGoods"][0]["m_matIdx"] = 999; }, "not in the item table"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one change from leaking into the next.
    auto json = good;
    c.change(json);
    Result r = tool("write " + put("in.json", json.dump()).string() + " " + (dir_ / "out").string());
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << ": " << r.err;
    // The output name is shared by all cases, so a file left behind by one refusal would be
    // noticed here.
    EXPECT_FALSE(fs::exists(dir_ / "out")) << c.what;
  }
  Result notJson = tool("write " + put("in.json", "{ nope").string() + " " + (dir_ / "out").string());
  EXPECT_EQ(notJson.status, 1);
  Result usage = tool("frobnicate");
  // A wrong command line ends with 2, which sets it apart from the 1 given for bad input.
  EXPECT_EQ(usage.status, 2);
}

}  // namespace
