/*
 * Writes each analytics call as one JSON line to a log file in the data directory. The public
 * calls build an object naming the call, and append() stamps it with the UTC time and writes it,
 * opening the file anew each time. The only state kept between calls is the started flag, which
 * makes event() warn when it is off. The device id lives in a file of its own.
 */
#include "engine/host/analytics.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"

namespace engine::host {
namespace {

using Json = nlohmann::ordered_json;

std::string utcNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Merging the fields into an object that already holds the time keeps "time" first, since
// ordered_json preserves insertion order. The replace handler turns invalid UTF-8 into U+FFFD
// where the default would throw.
void append(Json line) {
  Json stamped = {{"time", utcNow()}};
  stamped.update(line);
  std::ofstream out(Analytics::logFile(), std::ios::app | std::ios::binary);
  out << stamped.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out.flush();
  if (!out) log::error("analytics: cannot write ", Analytics::logFile().string());
}

bool isDeviceId(const std::string& text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::filesystem::path Analytics::logFile() { return paths::dataDir() / "analytics.jsonl"; }

void Analytics::start(const std::string& appId, const std::string& channel) {
  started_ = true;
  append({{"call", "start"}, {"appId", appId}, {"channel", channel}});
}

// A stored id that fails isDeviceId is replaced by a new one. Zero-padding both 64-bit numbers to
// 16 hex digits gives the 32 characters that check expects.
std::string Analytics::deviceId() {
  const auto file = paths::dataDir() / "device_id";
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec))
    if (auto stored = resources::readFile(file); stored && isDeviceId(*stored)) return *stored;
  std::random_device seed;
  std::mt19937_64 random(uint64_t(seed()) << 32 | seed());
  char id[33];
  std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(random()));
  files::writeAtomic(file, id);
  return id;
}

void Analytics::setAccount(const std::string& accountId, const std::string& gameServer) {
  append({{"call", "account"}, {"account", accountId}, {"gameServer", gameServer}});
}

void Analytics::event(const std::string& name, const AnalyticsParams& params) {
  // An early event gets the warning but is still written.
  if (!started_) log::warning("analytics: event ", name, " sent before the service was started");
  Json values = Json::object();
  for (const auto& [key, value] : params)
    std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
  append({{"call", "event"}, {"name", name}, {"params", values}});
}

void Analytics::end() {
  started_ = false;
  append({{"call", "end"}});
}

Analytics& analytics() {
  static Analytics instance;
  return instance;
}

}  // namespace engine::host
