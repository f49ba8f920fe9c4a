/*
 * Passes each line to stderr, if its level reaches the console threshold, and to the registered
 * sinks, all kept in one state built on first use.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <vector>

namespace engine::log {
namespace {

struct SinkEntry {
  int id;
  LogSink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Info;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void write(LogLevel level, std::string_view message) {
  auto& s = state();
  if (level >= s.consoleLevel) {
    // The length is given because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
  }
  // A sink may add or remove sinks while it runs; deliver over a copy.
  auto sinks = s.sinks;
  // A sink removed during this loop still gets the line; one added during it does not.
  for (auto& entry : sinks) entry.sink(level, message);
}

int addSink(LogSink sink) {
  auto& s = state();
  s.sinks.push_back({s.nextId, std::move(sink)});
  // Ids count upward and are not reused, so a stale id removes nothing.
  return s.nextId++;
}

void removeSink(int id) {
  auto& sinks = state().sinks;
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void setConsoleLevel(LogLevel level) { state().consoleLevel = level; }

}  // namespace engine::log
