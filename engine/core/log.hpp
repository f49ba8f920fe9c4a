#pragma once
// One log for the whole program. Lines go to stderr and to every sink (the on-screen log,
// the script runner's expect-log step, tests that check what was reported).
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {

void write(LogLevel level, std::string_view message);

// Adds a sink; the returned id removes it again.
int addSink(LogSink sink);
void removeSink(int id);

// Lines below this level are not printed to stderr (sinks still get them).
void setConsoleLevel(LogLevel level);

template <class... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <class... Args>
void info(const Args&... args) { write(LogLevel::Info, concat(args...)); }
template <class... Args>
void warning(const Args&... args) { write(LogLevel::Warning, concat(args...)); }
template <class... Args>
void error(const Args&... args) { write(LogLevel::Error, concat(args...)); }

}  // namespace log
}  // namespace engine
