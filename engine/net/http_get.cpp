/*
 * Runs one GET through libcurl's multi interface, driven by repeated calls to poll(). The
 * constructor configures an easy handle and adds it to a multi handle of its own. While poll()
 * moves the transfer on, onData() gathers the body, and finish() turns curl's result into a status
 * and a reply or an error. The handles are freed once the outcome is known, and finished_ keeps
 * later polls away from them.
 */
#include "engine/net/http_get.hpp"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/log.hpp"

namespace engine {
namespace {

void initCurlOnce() {
  static std::once_flag once;
  // Global setup has to come before any handle is made; call_once also holds when first requests
  // start on several threads.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) log::error("net: libcurl did not initialise");
  });
}

}  // namespace

struct HttpGet::Transfer {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  char detail[CURL_ERROR_SIZE] = {};

  // The easy handle must leave the multi handle before either is cleaned up. The null checks cover
  // a constructor that obtained only one of them.
  ~Transfer() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }
};

HttpGet::HttpGet(std::string url, Options options)
    : url_(std::move(url)), options_(options), transfer_(std::make_unique<Transfer>()) {
  initCurlOnce();
  Transfer& t = *transfer_;
  t.multi = curl_multi_init();
  t.easy = curl_easy_init();
  if (!t.multi || !t.easy) {
    finished_ = true;
    error_ = "cannot start a web request";
    transfer_.reset();
    return;
  }
  curl_easy_setopt(t.easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
  // curl writes here during the transfer, so the buffer lives in Transfer with the handles.
  curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.detail);
  curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &HttpGet::onData);
  // curl keeps this raw pointer, so the request must stay at one address; it can be neither copied
  // nor moved.
  curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, long(options_.timeout.count()));
  curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
  // Addresses may come from settings or data: web protocols only, also after a redirect.
  curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "harrowdeep");
  curl_multi_add_handle(t.multi, t.easy);
}

HttpGet::~HttpGet() = default;

size_t HttpGet::onData(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<HttpGet*>(self);
  size_t bytes = size * count;
  // Checked before appending, so reply_ never exceeds the limit; a reply of exactly maxReplyBytes
  // still passes.
  if (request->reply_.size() + bytes > request->options_.maxReplyBytes) {
    request->tooLong_ = true;
    return 0;  // makes curl abort the transfer
  }
  request->reply_.append(data, bytes);
  return bytes;
}

bool HttpGet::poll() {
  if (finished_) return true;
  Transfer& t = *transfer_;
  int running = 0;
  if (CURLMcode code = curl_multi_perform(t.multi, &running); code != CURLM_OK) {
    error_ = curl_multi_strerror(code);
    finished_ = true;
    transfer_.reset();
    return true;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(t.multi, &queued)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == t.easy) {
      finish(message->data.result);
      return true;
    }
  }
  return false;
}

// Status and detail text are read from the handles, so transfer_ may be reset only at the end.
void HttpGet::finish(int curlCode) {
  Transfer& t = *transfer_;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status_);
  auto code = static_cast<CURLcode>(curlCode);
  // Tested first, because the abort from onData() also arrives as a curl error and would hide the
  // real reason.
  if (tooLong_) {
    error_ = "reply longer than " + std::to_string(options_.maxReplyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    error_ = curl_easy_strerror(code);
    if (t.detail[0] != '\0') error_ += std::string(": ") + t.detail;
  } else if (status_ >= 400) {
    error_ = "HTTP " + std::to_string(status_);
  }
  // Drops a partial body or an error page; status() stays readable.
  if (!error_.empty()) reply_.clear();
  finished_ = true;
  transfer_.reset();
}

}  // namespace engine
