#pragma once
// The game's web request: one GET run as a routine on a component, its reply or error handed
// to a callback on a later frame. Requests end after 10 seconds at the latest.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.hpp"

class HttpUtils {
 public:
  // state 1 with the reply text, state 0 with the error text.
  using httpCallBack = std::function<void(int state, const std::string& data)>;
  // Query pairs, sent in this order.
  using Query = std::vector<std::pair<std::string, std::string>>;

  // The caller starts the routine on one of its components; the callback runs exactly once,
  // unless that component goes first.
  static engine::Routine GET(std::string url, Query get, httpCallBack callback);
  // url + "?" + key "=" value pairs joined by "&", as they stand; just url without pairs.
  static std::string withQuery(const std::string& url, const Query& get);
};
