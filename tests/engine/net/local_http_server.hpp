#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) for tests of the web request: the
// server-time endpoint and replies that go wrong in the ways a real server's can.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
 public:
  static constexpr const char* kServerTime = "/FileServerTest/servlet/getServerTime";

  LocalHttpServer() {
    server_.Get(kServerTime, [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex_);
        lastTarget_ = req.target;
      }
      res.set_content(serverTimeReply_, "text/plain");
    });
    server_.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("went wrong", "text/plain");
    });
    // Holds the reply back until the test ends (or five seconds pass).
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(5), [this] { return stopping_; });
      res.set_content("late", "text/plain");
    });
    // Answers after the given milliseconds (a slow server that still answers in time).
    server_.Get("/delay/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
      res.set_content("2024,2,5", "text/plain");
    });
    server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string("\x00\xff\xfe\x01,,\n", 7), "application/octet-stream");
    });
    server_.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(3 << 20, 'x'), "text/plain");
    });
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    // Binding also listens, so requests queue up before the accept loop runs.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }

  ~LocalHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void setServerTimeReply(std::string reply) { serverTimeReply_ = std::move(reply); }
  // Path and query of the last server-time request, as the server saw them.
  std::string lastTarget() {
    std::lock_guard lock(mutex_);
    return lastTarget_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::string serverTimeReply_ = "2024,2,5";
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::string lastTarget_;
};

}  // namespace testing_support
