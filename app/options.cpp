/*
 * Turns the command line into an Options and holds the help text that goes with it. parseOptions
 * starts from the defaults in Options and walks the arguments once, left to right: a flag sets a
 * bool, any other option takes the argument after it, and numbers pass through parseNumber. The
 * first bad argument ends the walk with nullopt and a message in error, so a half-filled Options
 * never gets out. An option given twice keeps its last value.
 */
#include "app/options.hpp"

#include <charconv>

namespace game_app {
namespace {

// True only when the whole text is a number that fits T. from_chars stops at the first character
// it cannot use, so "12x" reads 12 but leaves ptr short of the end and fails; empty text and a
// leading space or plus sign fail too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && ptr == text.data() + text.size();
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value it takes, so the loop's own ++i then lands on the next option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still wins over the help.
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // The comma sets error first and then yields nullopt as the result. Negatives are refused,
      // which leaves the default -1 to mean that no count was given.
      if (!parseNumber(v, o.frames) || o.frames < 0) return error = "--frames takes a whole number", std::nullopt;
    } else if (a == "--dt") {
      if (!value(v)) return std::nullopt;
      // The range is tested as a negation so that NaN, which from_chars can read and which fails
      // both comparisons, is refused as well.
      if (!parseNumber(v, o.dt) || !(o.dt > 0 && o.dt <= 1)) return error = "--dt takes seconds in (0, 1]", std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--time-server") {
      if (!value(o.timeServer)) return std::nullopt;
    } else if (a == "--clock-shift") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.clockShift)) return error = "--clock-shift takes seconds", std::nullopt;
    } else if (a == "--seed") {
      // Read into a local so that o.seed stays empty unless the option is given; a seed of 0 still
      // counts as given. Being unsigned, it refuses a minus sign.
      uint64_t seed = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, seed)) return error = "--seed takes a whole number", std::nullopt;
      o.seed = seed;
    } else if (a == "--log-frame-rate") {
      o.logFrameRate = true;
    } else if (a == "--author") {
      if (!value(o.author)) return std::nullopt;
      // bootSettings opens the task editor for any author other than cinema, so a misspelt word
      // has to be stopped here.
      if (o.author != "cinema" && o.author != "tasks") return error = "--author takes cinema or tasks", std::nullopt;
    } else if (a == "--task-source") {
      if (!value(o.taskSource)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

std::string usage() {
  return "usage: game [--headless] [--frames N] [--dt SECONDS] [--data-dir DIR] [--assets DIR]\n"
         "            [--script FILE] [--screenshot OUT.png] [--time-server URL] [--clock-shift SECONDS]\n"
         "            [--seed N] [--author cinema|tasks] [--task-source FILE]\n"
         "            [--log-frame-rate]\n"
         "  --headless      no window and no sound device; frames run with a fixed dt\n"
         "  --frames N      headless: run N frames (after the script, if any)\n"
         "  --dt SECONDS    headless: length of one frame (default 1/60)\n"
         "  --data-dir DIR  where saves, preferences and analytics go (default ~/.local/share/harrowdeep)\n"
         "  --assets DIR    the content pack (default: the assets folder of the source tree)\n"
         "  --script FILE   run the steps of FILE, one a line; headless, exits non-zero on a failed step;\n"
         "                  in a window, the steps play out on screen and then play goes on\n"
         "  --screenshot F  headless: write the last frame to F as PNG\n"
         "  --time-server U scheme and host of the server-date endpoint (e.g. http://time.example:8080);\n"
         "                  without one no date is asked for and the daily sign-in waits\n"
         "  --clock-shift S move the calendar clock on by S seconds (respawns and refreshes see a later time)\n"
         "  --seed N        start the game's random draws (weather, drops, damage) from N, so that a headless\n"
         "                  run replays the same way (default: a new start every run)\n"
         "  --author WHAT   open the cinema editor (cinema) or the task editor (tasks) instead of the game;\n"
         "                  their exports go into the content pack (--assets)\n"
         "  --task-source F the task editor also writes the task table's readable source to F\n"
         "                  (default: assets-src/tasks.json beside the content pack)\n"
         "  --log-frame-rate  every 10 s, write the frames drawn a second to the log\n";
}

}  // namespace game_app
