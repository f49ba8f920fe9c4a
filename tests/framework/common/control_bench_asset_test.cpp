/*
 * Reads workbench upgrade data from JSON strings with readControlBenchData and checks one good
 * asset, then a row of broken ones. The broken ones come from editing the good level text, so each
 * has a single fault, and the DataLoadError must name the attribute at fault and the asset.
 */
#include <gtest/gtest.h>

#include "framework/common/table_readers.hpp"

using namespace vorn::Common;

namespace {
// Makes an asset with one bench. The default number 0 matches its place in the list, which the
// reader insists on.
std::string asset(const std::string& level, int workBench = 0) {
  return R"({"m_benches":[{"m_workBench":)" + std::to_string(workBench) + R"(,"m_upgradeData":[)" + level + "]}]}";
}
const std::string kLevel =
    R"({"m_NameKey":"key_mechanicalStation_0","m_DescribKey":"mechanicsIsReadyDes","m_materiaIdx":[1,2],)"
    R"("m_materiaNum":[5,3],"m_Image":"ui/bench/m0","m_uiIcon":"ui/bench/m0_icon","m_needCompleteTask":[]})";
}  // namespace

TEST(ControlBenchAsset, Levels) {
  auto data = readControlBenchData(asset(kLevel), "ControlBenchData");
  ASSERT_EQ(data->m_benches.size(), 1u);
  const WorkBenchUpgrade& l = data->m_benches[0].m_upgradeData.at(0);
  EXPECT_EQ(l.m_NameKey, TextKey::key_mechanicalStation_0);
  EXPECT_EQ(l.m_materiaNum, (std::vector<int>{5, 3}));
  EXPECT_EQ(l.m_uiIcon, "ui/bench/m0_icon");
}

TEST(ControlBenchAsset, Errors) {
  struct Case {
    const char* what;
    std::string json;
    std::string attribute;
  };
  std::string badKey = kLevel;
  // 23 is the length of the key being replaced, so the quotes around it stay.
  badKey.replace(badKey.find("key_mechanicalStation_0"), 23, "key_nothing");
  std::string uneven = kLevel;
  // Two material indexes now face one count.
  uneven.replace(uneven.find("[5,3]"), 5, "[5]");
  std::string fiveBenches = R"({"m_benches":[)";
  // The benches are numbered 0 to 4, each in its right place, so that the fifth is refused for
  // being one too many and not for its position.
  for (int b = 0; b < 5; ++b) fiveBenches += (b ? "," : "") + std::string(R"({"m_workBench":)") + std::to_string(b) + R"(,"m_upgradeData":[]})";
  fiveBenches += "]}";
  std::vector<Case> cases = {
      {"unreadable", "{", ""},
      {"no benches", "{}", "m_benches"},
      {"a name that is no text id", asset(badKey), "m_NameKey"},
      {"one count short", asset(uneven), "m_materiaNum"},
      {"a bench out of its place", asset(kLevel, 2), "m_workBench"},
      {"a kind beyond the workbenches", asset(kLevel, 8), "m_workBench"},
      {"a fifth bench", fiveBenches, "m_workBench"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      readControlBenchData(c.json, "ControlBenchData");
      ADD_FAILURE() << "no error";
    } catch (const DataLoadError& e) {
      EXPECT_EQ(e.error().attribute, c.attribute);
      EXPECT_EQ(e.error().file, "ControlBenchData");
    }
  }
}
