// The steps every script can use: time passing, keys and the log.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/script/script.hpp"

namespace engine::script {
namespace {

// Every line logged since the program started, for expect-log.
struct LogHistory {
  std::vector<std::string> lines;
  LogHistory() {
    // The sink keeps a pointer to this object, which therefore must not move or die while logging
    // goes on; history() holds it as a static.
    log::addSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
};

LogHistory& history() {
  static LogHistory h;
  return h;
}

// Starts the recording during static initialisation. Without it, the history would begin only at
// the first expect-log and miss earlier lines.
[[maybe_unused]] const bool g_historyStarted = (history(), true);

void pressAndRelease(Context& ctx) {
  Key key = keyFromName(ctx.argument());
  if (key == Key::Unknown) return ctx.fail("no key named '" + ctx.argument() + "'");
  input::pressKey(key);
  input::releaseKey(key);
  // Press and release are sent together; the two frames let the program react before the next
  // step.
  ctx.frames(2);
}

}  // namespace

const std::vector<std::string>& loggedLines() { return history().lines; }

}  // namespace engine::script

using engine::script::Context;

ENGINE_SCRIPT_STEP("wait", "SECONDS", [](Context& ctx) {
  double s = ctx.number();
  if (!ctx.failed()) ctx.seconds(s);
})
ENGINE_SCRIPT_STEP("frames", "COUNT", [](Context& ctx) {
  double n = ctx.number();
  // The fraction is cut off: 2.9 gives 2 frames.
  if (!ctx.failed()) ctx.frames(static_cast<int>(n));
})
ENGINE_SCRIPT_STEP("key", "NAME", engine::script::pressAndRelease)
ENGINE_SCRIPT_STEP("echo", "TEXT", [](Context& ctx) { engine::log::info(ctx.argument()); })
ENGINE_SCRIPT_STEP("expect-log", "TEXT", [](Context& ctx) {
  // Searches the whole history, including lines logged before the script began; part of a line is
  // enough.
  for (auto& line : engine::script::loggedLines())
    if (line.find(ctx.argument()) != std::string::npos) return;
  ctx.fail("nothing logged contains '" + ctx.argument() + "'");
})
ENGINE_SCRIPT_STEP("expect-no-log", "TEXT", [](Context& ctx) {
  // Here too an old line counts, so one match anywhere earlier in the run fails the step.
  for (auto& line : engine::script::loggedLines())
    if (line.find(ctx.argument()) != std::string::npos) return ctx.fail("logged: " + line);
})
