#pragma once
// The analytics service the game reports to. On this build it is a stand-in that appends every
// call as one JSON line to "analytics.jsonl" in the data directory, so a play session can be
// read back (and a test can check what was sent):
//   {"time":"2024-03-05T10:00:00Z","call":"event","name":"newGame点击次数","params":{"IntValue":1}}
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::host {

using AnalyticsValue = std::variant<int64_t, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
 public:
  void start(const std::string& appId, const std::string& channel);
  // This install's id: made up once and kept in the data directory.
  std::string deviceId();
  // Names the account of the player's events and the game server (our version text) it plays on.
  void setAccount(const std::string& accountId, const std::string& gameServer);
  void event(const std::string& name, const AnalyticsParams& params);
  void end();

  bool started() const { return started_; }
  static std::filesystem::path logFile();

 private:
  bool started_ = false;
};

Analytics& analytics();

}  // namespace engine::host
