#pragma once
// One HTTP GET that never blocks the frame: construct it, call poll() once a frame, and read the
// reply or the error once poll() says it has finished. A server that never answers ends in a
// time-out error instead of holding the request open for good. Destroying the request cancels it.
#include <chrono>
#include <memory>
#include <string>

namespace engine {

class HttpGet {
 public:
  struct Options {
    std::chrono::milliseconds timeout{10000};  // the whole request, connecting included
    size_t maxReplyBytes = 1 << 20;            // a longer reply is an error, not a memory hog
  };

  explicit HttpGet(std::string url) : HttpGet(std::move(url), Options{}) {}
  HttpGet(std::string url, Options options);
  ~HttpGet();
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;

  // Moves the transfer on without waiting. True once it has finished; from then on the result
  // stays as it is.
  bool poll();
  bool finished() const { return finished_; }

  // Finished with an HTTP status below 400.
  bool succeeded() const { return finished_ && error_.empty(); }
  // The reply's HTTP status, 0 when none came.
  long status() const { return status_; }
  const std::string& reply() const { return reply_; }
  // Why it failed, in words fit for a log; empty while running and on success.
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }

 private:
  struct Transfer;
  void finish(int curlCode);
  static size_t onData(char* data, size_t size, size_t count, void* self);

  std::string url_;
  Options options_;
  std::unique_ptr<Transfer> transfer_;
  bool finished_ = false;
  bool tooLong_ = false;
  long status_ = 0;
  std::string reply_;
  std::string error_;
};

}  // namespace engine
