/*
 * Checks what Analytics leaves on disk: a log with one JSON object per call, in call order, and a
 * device id that outlives the object that made it. Each test gets a data directory of its own, and
 * lines() reads the log back through the JSON parser, so a broken line fails the test.
 */
#include "engine/host/analytics.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/paths.hpp"

namespace engine::host {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    dir = std::filesystem::path(::testing::TempDir()) / ("analytics_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    paths::setDataDir(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::vector<nlohmann::json> lines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(Analytics::logFile());
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

  std::filesystem::path dir;
};

TEST_F(AnalyticsTest, EveryCallIsOneJsonLineInTheDataDirectory) {
  Analytics sdk;
  sdk.start("0123456789ABCDEF0123456789ABCDEF", "your_channel_id");
  sdk.setAccount("abc", "1.0");
  // The casts pick the type a value is logged with: an int64_t becomes a JSON number, a
  // std::string stays text even when it reads "1".
  sdk.event("完成主线任务：Rescue_1", {{"IntValue", int64_t(1)}});
  sdk.event("wake_beach", {{"param", std::string("1")}, {"b", int64_t(7)}});
  sdk.end();

  auto got = lines();
  ASSERT_EQ(got.size(), 5u);
  // Only the length is compared, since the time itself differs with each run.
  for (const auto& line : got) EXPECT_EQ(line["time"].get<std::string>().size(), 20u);
  EXPECT_EQ(got[0]["call"], "start");
  EXPECT_EQ(got[0]["channel"], "your_channel_id");
  EXPECT_EQ(got[1]["gameServer"], "1.0");
  EXPECT_EQ(got[2]["name"], "完成主线任务：Rescue_1");
  EXPECT_EQ(got[2]["params"], nlohmann::json({{"IntValue", 1}}));
  EXPECT_EQ(got[3]["params"]["param"], "1");  // text stays text
  EXPECT_EQ(got[3]["params"]["b"], 7);
  EXPECT_EQ(got[4]["call"], "end");
}

TEST_F(AnalyticsTest, ATextThatIsNoValidUtf8IsStillWrittenAsValidJson) {
  Analytics sdk;
  // The byte 0xff cannot occur in UTF-8. It is written as U+FFFD, which is the three bytes EF BF
  // BD.
  sdk.event(std::string("bad\xff name"), {});
  auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["name"], "bad\xef\xbf\xbd name");
}

TEST_F(AnalyticsTest, TheDeviceIdIsMadeOnceAndKeptAndABrokenOneIsReplaced) {
  Analytics sdk;
  std::string id = sdk.deviceId();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(sdk.deviceId(), id);
  // A new object has no id in memory, so the same answer must come from the file.
  EXPECT_EQ(Analytics().deviceId(), id);

  // The temporary stream closes at the end of the statement, so the text is on disk before
  // deviceId() looks. The same sdk must notice it and not answer with the id it gave before.
  std::ofstream(dir / "device_id") << "../../not an id";
  std::string fresh = sdk.deviceId();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_NE(fresh, id);
}

}  // namespace
}  // namespace engine::host
