#include "framework/services/http_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/net/http_get.hpp"

std::string HttpUtils::withQuery(const std::string& url, const Query& get) {
  std::string address = url;
  for (size_t i = 0; i < get.size(); ++i) address += (i == 0 ? "?" : "&") + get[i].first + "=" + get[i].second;
  return address;
}

engine::Routine HttpUtils::GET(std::string url, Query get, httpCallBack callback) {
  engine::HttpGet request(withQuery(url, get));
  // The reply is handed on in a later frame, never inside the call that asked for it.
  do {
    co_await engine::nextFrame();
  } while (!request.poll());
  if (!request.succeeded()) {
    engine::log::error("httpError :", request.error());
    if (callback) callback(0, request.error());
  } else if (callback) {
    callback(1, request.reply());
  }
  co_await engine::nextFrame();
}
