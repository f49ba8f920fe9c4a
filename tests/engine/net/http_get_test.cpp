/*
 * Runs HttpGet over real loopback sockets and checks how a request ends: with a reply, with an
 * error text, by timing out or by being dropped midway. The fixture tests construct a request,
 * drive it by polling as a frame loop would, then read its outcome. LocalHttpServer supplies the
 * replies and the HTTP errors, while a closed port and a raw socket server supply two failures
 * that lie below HTTP.
 */
#include "engine/net/http_get.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "tests/engine/net/local_http_server.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Polls the way the frame loop does, a frame at a time; gives up after 20 s of frames so a
// broken request fails the test instead of hanging it.
int pollToEnd(HttpGet& request) {
  // Counts polls, not sleeps: a request that finishes on its first poll gives 1, and giving up
  // gives 4001.
  int frames = 1;
  while (!request.poll()) {
    std::this_thread::sleep_for(5ms);
    if (++frames > 4000) break;
  }
  return frames;
}

// A port on which nothing listens: bound, then closed again.
int deadPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // The port stays zero from the initialiser, so bind lets the system choose a free one and
  // getsockname reads back which.
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Answers every connection with bytes that are no HTTP at all.
class GarbageServer {
 public:
  GarbageServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(fd_, 4);
    // The socket already listens here, so a client that connects before the thread reaches accept
    // waits in the backlog. The thread serves one connection and ends.
    thread_ = std::thread([this] {
      int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      // The array has zero bytes inside, so the write takes its size from sizeof; strlen would
      // stop after three bytes.
      static const char junk[] = "\x16\x03\x01\x00\xff garbage \r\n\r\n\x00\x01";
      (void)!::write(client, junk, sizeof junk);
      ::shutdown(client, SHUT_RDWR);
      ::close(client);
    });
  }
  // Shutting the socket down wakes an accept that is still blocked, which then returns a negative
  // value and ends the thread. Joining first could wait forever.
  ~GarbageServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

class HttpGetTest : public ::testing::Test {
 protected:
  // Built anew for each test and destroyed after the test body, so requests local to a test are
  // gone before their server stops.
  testing_support::LocalHttpServer server;
};

TEST_F(HttpGetTest, AGoodReplyArrivesWithItsTextOnALaterPoll) {
  HttpGet request(server.url(std::string(server.kServerTime) + "?offsetMill=28800000&retFormet=YMD"));
  EXPECT_FALSE(request.finished());
  EXPECT_GT(pollToEnd(request), 1);  // never inside the frame that started it
  ASSERT_TRUE(request.succeeded()) << request.error();
  EXPECT_EQ(request.reply(), "2024,2,5");
  EXPECT_EQ(request.status(), 200);
  EXPECT_EQ(server.lastTarget(), std::string(server.kServerTime) + "?offsetMill=28800000&retFormet=YMD");
  EXPECT_TRUE(request.poll());  // stays finished
  EXPECT_EQ(request.reply(), "2024,2,5");
}

TEST_F(HttpGetTest, FailuresEndWithAnErrorTextAndNoReply) {
  struct Case {
    const char* what;
    std::string url;
    const char* errorHas;
  };
  // Must outlive the loop below, since its port is written into one of the addresses.
  GarbageServer garbage;
  const Case cases[] = {
      {"not found", server.url("/status/404"), "HTTP 404"},
      {"server error", server.url("/status/500"), "HTTP 500"},
      {"nothing listening", "http://127.0.0.1:" + std::to_string(deadPort()) + "/x", "connect"},
      {"no HTTP at all", "http://127.0.0.1:" + std::to_string(garbage.port()) + "/x", ""},
      {"reply too long", server.url("/huge"), "longer than"},
      {"redirect off the web", server.url("/to-file"), ""},
      {"not a web address", "file:///etc/passwd", ""},
      {"malformed address", "http://[::1", ""},
  };
  for (const auto& c : cases) {
    HttpGet request(c.url);
    pollToEnd(request);
    // Tells a request that pollToEnd gave up on from one that ended in failure.
    ASSERT_TRUE(request.finished()) << c.what;
    EXPECT_FALSE(request.succeeded()) << c.what;
    EXPECT_FALSE(request.error().empty()) << c.what;
    EXPECT_NE(request.error().find(c.errorHas), std::string::npos) << c.what << ": " << request.error();
    EXPECT_TRUE(request.reply().empty()) << c.what;
  }
}

TEST_F(HttpGetTest, AReplyOfAnyBytesIsHandedOnAsItCame) {
  HttpGet request(server.url("/garbage"));
  pollToEnd(request);
  ASSERT_TRUE(request.succeeded()) << request.error();
  // The explicit length of 7 matters: the first byte is zero, so a plain C string would compare as
  // empty.
  EXPECT_EQ(request.reply(), std::string("\x00\xff\xfe\x01,,\n", 7));
}

TEST_F(HttpGetTest, ASlowReplyWithinTheLimitIsWaitedForFrameByFrame) {
  HttpGet request(server.url("/delay/250"), {.timeout = 5000ms});
  // At 5 ms a frame, 250 ms is about 50 polls; asking for more than 10 leaves room for sleeps that
  // overrun.
  EXPECT_GT(pollToEnd(request), 10);
  ASSERT_TRUE(request.succeeded()) << request.error();
  EXPECT_EQ(request.reply(), "2024,2,5");
}

TEST_F(HttpGetTest, AServerThatNeverAnswersEndsInATimeOut) {
  // The server holds this reply for up to five seconds, so the 300 ms limit runs out first.
  HttpGet request(server.url("/slow"), {.timeout = 300ms});
  pollToEnd(request);
  ASSERT_TRUE(request.finished());
  EXPECT_FALSE(request.succeeded());
  EXPECT_NE(request.error().find("Timeout"), std::string::npos) << request.error();
}

TEST_F(HttpGetTest, DroppingARequestMidwayCancelsIt) {
  {
    // The inner scope destroys the request while the server is still holding its reply back.
    HttpGet request(server.url("/slow"));
    request.poll();
  }
  HttpGet next(server.url(server.kServerTime));  // the server and the library still serve
  pollToEnd(next);
  EXPECT_TRUE(next.succeeded()) << next.error();
}

TEST(HttpGetDefaults, TheTimeLimitIsTenSeconds) {
  EXPECT_EQ(HttpGet::Options{}.timeout, std::chrono::milliseconds(10000));
}

}  // namespace
}  // namespace engine
