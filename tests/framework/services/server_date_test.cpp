// The server's date asked over HTTP as start-up asks it, and the sign-in state it moves: a good
// reply is taken (said in the log, and the red dots told), a wrong one changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/application.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/http_utils.hpp"
#include "tests/engine/net/local_http_server.hpp"
#include "tests/framework/services/test_support.hpp"

using vorn::Global;
using vorn::Common::GameData;

namespace {

class Caller : public engine::Component {};

class ServerDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorn::BroadcastCenter::registerBroadcast(GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT);
    vorn::BroadcastCenter::addListener(GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT,
                                       vorn::listen(this, 0, [this](const std::string&, vorn::DataBundle*) { ++redDots; }));
    // Day 2 of the first week taken on the evening of 4 March 2026.
    Global::m_serverTime = {2000, 1, 1};
    Global::dailySignRound = 0;
    Global::dailySignNum = 2;
    Global::getDailyReward = true;
    Global::lastGetDailySignTime = {2026, 3, 4, 21, 0, 0};
  }
  void TearDown() override {
    vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 0, {}));
    Global::m_serverTime = {2000, 1, 1};
    Global::dailySignNum = 0;
    Global::getDailyReward = false;
  }
  // Asks the server as the start-up step does and runs frames until the reply has been handled.
  void ask(const std::string& path) {
    bool done = false;
    caller->startCoroutine(HttpUtils::GET(server.url(path), {{"offsetMill", "0"}, {"retFormet", "YMD"}},
                                          [&done](int state, const std::string& data) {
                                            Global::timeCallBack(state, data);
                                            done = true;
                                          }));
    for (int i = 0; i < 2000 && !done; ++i) {
      app.step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done);
  }
  bool saidTaken() const {
    for (const auto& line : log.lines)
      if (line.find(" taken: sign-in week ") != std::string::npos) return true;
    return false;
  }

  engine::Application app;
  testing_support::LocalHttpServer server;
  Caller* caller = engine::createGameObject("camera")->addComponent<Caller>();
  services_test::LogCapture log;
  int redDots = 0;
};

TEST_F(ServerDateTest, TheNextDaysDateOffersTheNextReward) {
  server.setServerTimeReply("2026,2,5");
  ask(testing_support::LocalHttpServer::kServerTime);
  EXPECT_EQ(Global::m_serverTime, (vorn::Common::culture::DateTime{2026, 3, 5}));
  EXPECT_EQ(Global::dailySignNum, 3);
  EXPECT_FALSE(Global::getDailyReward);
  EXPECT_TRUE(saidTaken());
  EXPECT_EQ(redDots, 1);
}

TEST_F(ServerDateTest, AWrongReplyChangesNothing) {
  struct Case {
    const char* name;
    std::string reply;  // the server-time reply, or another path of the server
    bool path;
  };
  const Case cases[] = {
      {"an empty reply", "", false},
      {"no such date", "2026,13,45", false},
      {"a server error", "/status/500", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.path) server.setServerTimeReply(c.reply);
    ask(c.path ? c.reply : testing_support::LocalHttpServer::kServerTime);
    EXPECT_FALSE(Global::hasServerDate());
    EXPECT_EQ(Global::dailySignNum, 2);
    EXPECT_TRUE(Global::getDailyReward);
    EXPECT_FALSE(saidTaken());
    EXPECT_EQ(redDots, 0);
    EXPECT_FALSE(log.errors.empty());
  }
  // No reply within the request's ten seconds ends as a failure of the request.
  Global::timeCallBack(0, "Timeout was reached");
  EXPECT_FALSE(Global::hasServerDate());
  EXPECT_EQ(Global::dailySignNum, 2);
  EXPECT_EQ(redDots, 0);
}

}  // namespace
