/*
 * Logs and records each call to the host, then looks up its answer by method name alone, whichever
 * receiver it was made on.
 */
#include "engine/host/host_activity.hpp"

#include "engine/core/log.hpp"

namespace engine::host {

int HostActivity::call(HostReceiver receiver, std::string_view method, std::vector<std::string> args) {
  std::string line;
  for (const auto& arg : args) line += (line.empty() ? "" : ", ") + arg;
  log::info("host: ", receiver == HostReceiver::Context ? "sContext." : "activity.", method, "(", line, ")");
  // The arguments are moved away here, so the log line has to be built first.
  calls_.push_back({receiver, std::string(method), std::move(args)});
  auto it = answers_.find(method);
  return it == answers_.end() ? 0 : it->second;
}

void HostActivity::clear() {
  calls_.clear();
  answers_.clear();
}

HostActivity& activity() {
  static HostActivity instance;
  return instance;
}

}  // namespace engine::host
