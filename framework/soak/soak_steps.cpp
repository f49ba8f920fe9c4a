// Steps of the long run: the day's figures, waiting for an hour of the game clock, the real time
// a played stretch takes, and a copy of a saved file for the report.
//
//   figures LABEL            logs the run's figures ("figures LABEL frames=... rss_kb=... ...")
//   wait-for-clock HH:MM     plays on until the game clock shows that time (a failure after a
//                            whole day of frames without it: the clock stands still)
//   calendar-passes SECONDS  the calendar clock moves on, as it does while a player plays that
//                            long (respawns and refreshes count in calendar time)
//   keep-file FROM TO        copies a file of the data folder to another place in it
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/script/script.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/soak/run_figures.hpp"

namespace {

using engine::script::Context;

void figures(Context& ctx) {
  if (ctx.argument().empty()) return ctx.fail("usage: figures LABEL");
  engine::log::info(vorn::soak::figuresLine(ctx.argument(), vorn::soak::measureRun()));
}

int minuteOfDay() { return TimeUnit::GameTime.AllTime % TimeUnit::kSecondsPerDay / 60; }

void waitForClock(Context& ctx) {
  int hours = -1, minutes = -1;
  if (std::sscanf(ctx.argument().c_str(), "%d:%d", &hours, &minutes) != 2 || hours < 0 || hours > 23 || minutes < 0 ||
      minutes > 59)
    return ctx.fail("usage: wait-for-clock HH:MM");
  const int target = hours * 60 + minutes;
  // The clock moves a game minute for each second of frame time: a day and a little more.
  const double limit = (TimeUnit::kSecondsPerDay / TimeUnit::kSecondsPerStep + 60) / ctx.dt();
  for (double frame = 0; minuteOfDay() != target; ++frame) {
    if (frame > limit || ctx.failed()) return ctx.fail("the game clock did not come to " + ctx.argument());
    ctx.frames(1);
  }
}

void calendarPasses(Context& ctx) {
  const double seconds = ctx.number();
  if (ctx.failed()) return;
  engine::wall_clock::setShift(engine::wall_clock::shift() + seconds);
}

void keepFile(Context& ctx) {
  const auto words = ctx.words();
  if (words.size() != 2) return ctx.fail("usage: keep-file FROM TO");
  const auto& data = engine::paths::dataDir();
  const std::filesystem::path to = data / words[1];
  std::error_code error;
  std::filesystem::create_directories(to.parent_path(), error);
  if (!error) std::filesystem::copy_file(data / words[0], to, std::filesystem::copy_options::overwrite_existing, error);
  if (error) ctx.fail("cannot copy " + words[0] + " to " + words[1] + ": " + error.message());
}

}  // namespace

ENGINE_SCRIPT_STEP("figures", "LABEL", figures)
ENGINE_SCRIPT_STEP("wait-for-clock", "HH:MM", waitForClock)
ENGINE_SCRIPT_STEP("calendar-passes", "SECONDS", calendarPasses)
ENGINE_SCRIPT_STEP("keep-file", "FROM TO", keepFile)
