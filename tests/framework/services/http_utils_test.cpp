/*
 * Runs GET requests against a local server to see how a coroutine turns a reply into a single
 * callback. A request is started on a component, frames are stepped with short real pauses while
 * the transfer runs, and the callback records state, text and frame number. State 1 means that a
 * reply came, whatever it says; state 0 means failure, with the error as the text. The request
 * lives no longer than its component.
 */
#include "framework/services/http_utils.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "tests/engine/net/local_http_server.hpp"
#include "tests/framework/services/test_support.hpp"

namespace {

using namespace std::chrono_literals;

// The initial -1 is neither of the two states the tests expect, 0 and 1.
struct Reply {
  int state = -1;
  std::string data;
  int64_t frame = 0;
};

// Adds nothing to a component; it is there to own the coroutines, so that destroying its object
// ends them.
class Caller : public engine::Component {};

class HttpUtilsTest : public ::testing::Test {
 protected:
  // Runs frames until the callback has been heard (and a few more), at most for 20 s.
  void runFrames(const std::function<bool()>& done) {
    // A step advances only game time, while the network needs real time. 4000 rounds of 5 ms make
    // the 20 s.
    for (int i = 0; i < 4000 && !done(); ++i) {
      app.step(0.02f);
      std::this_thread::sleep_for(5ms);
    }
    // A callback that wrongly came twice would show up in these frames, and the tests then ask for
    // exactly one reply.
    for (int i = 0; i < 3; ++i) app.step(0.02f);
  }
  // The callback keeps a reference to the list, so the list has to outlive the request.
  HttpUtils::httpCallBack recordInto(std::vector<Reply>& replies) {
    return [&replies](int state, const std::string& data) {
      replies.push_back({state, data, engine::Time::frameCount()});
    };
  }

  engine::Application app;
  testing_support::LocalHttpServer server;
  // Declared after the application because members are initialised in order and the object needs a
  // scene to live in.
  Caller* caller = engine::createGameObject("camera")->addComponent<Caller>();
};

TEST(HttpUtilsQuery, PairsFollowTheAddressInTheirOrderAsTheyStand) {
  EXPECT_EQ(HttpUtils::withQuery("a/b", {{"x", "1"}, {"y", "2"}}), "a/b?x=1&y=2");
  EXPECT_EQ(HttpUtils::withQuery("a/b", {{"y", "2"}, {"x", "1"}}), "a/b?y=2&x=1");
  EXPECT_EQ(HttpUtils::withQuery("a/b", {}), "a/b");
  // Nothing is escaped: the space goes into the address as it is.
  EXPECT_EQ(HttpUtils::withQuery("a/b", {{"k", "a b"}}), "a/b?k=a b");
}

TEST_F(HttpUtilsTest, TheServerDateReachesTheCallbackOnceOnALaterFrame) {
  std::vector<Reply> replies;
  int64_t started = engine::Time::frameCount();
  caller->startCoroutine(HttpUtils::GET(server.url(server.kServerTime),
                                        {{"offsetMill", "28800000"}, {"retFormet", "YMD"}}, recordInto(replies)));
  EXPECT_TRUE(replies.empty());
  runFrames([&] { return !replies.empty(); });
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].state, 1);
  EXPECT_EQ(replies[0].data, "2024,2,5");
  EXPECT_GT(replies[0].frame, started);
  EXPECT_EQ(server.lastTarget(), std::string(server.kServerTime) + "?offsetMill=28800000&retFormet=YMD");
  // The finished coroutine leaves nothing running in the scene.
  EXPECT_EQ(app.scene().routineCount(), 0u);
}

TEST_F(HttpUtilsTest, AFailureIsLoggedAndReportedOnceWithStateZero) {
  struct Case {
    const char* what;
    std::string url;
  };
  // Three ways to fail at different stages: a reply with an error status, a port where normally
  // nothing listens, and a scheme other than HTTP. The caller sees the same outcome for each.
  const Case cases[] = {
      {"server error", server.url("/status/503")},
      {"unreachable", "http://127.0.0.1:1/FileServerTest/servlet/getServerTime"},
      {"not a web address", "ftp://127.0.0.1/x"},
  };
  for (const auto& c : cases) {
    services_test::LogCapture log;
    std::vector<Reply> replies;
    caller->startCoroutine(HttpUtils::GET(c.url, {}, recordInto(replies)));
    EXPECT_TRUE(replies.empty()) << c.what;  // not even a bad address answers at once
    runFrames([&] { return !replies.empty(); });
    ASSERT_EQ(replies.size(), 1u) << c.what;
    EXPECT_EQ(replies[0].state, 0) << c.what;
    EXPECT_FALSE(replies[0].data.empty()) << c.what;
    EXPECT_TRUE(log.saidError("httpError :" + replies[0].data)) << c.what;
  }
}

TEST_F(HttpUtilsTest, AnUnreadableReplyIsStillAReplyForItsHandlerToJudge) {
  server.setServerTimeReply("<html>not a date</html>");
  std::vector<Reply> replies;
  caller->startCoroutine(HttpUtils::GET(server.url(server.kServerTime), {}, recordInto(replies)));
  runFrames([&] { return !replies.empty(); });
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].state, 1);
  EXPECT_EQ(replies[0].data, "<html>not a date</html>");
}

TEST_F(HttpUtilsTest, NoCallbackOnceTheComponentThatRanTheRequestIsGone) {
  std::vector<Reply> replies;
  caller->startCoroutine(HttpUtils::GET(server.url("/slow"), {}, recordInto(replies)));
  app.step(0.02f);
  engine::destroy(caller->gameObject());
  // Silence is the expected result, so there is nothing to wait for. 50 rounds of 5 ms give a
  // stray callback at least 250 ms to appear.
  for (int i = 0; i < 50; ++i) {
    app.step(0.02f);
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(replies.empty());
}

}  // namespace
