/*
 * Runs a scenario text line by line: run splits off the verb, finds its handler in a shared table
 * and calls it with one Context that lives for the whole script. registerStep fills the table, so
 * a step must be registered before run looks it up. Handlers read their argument through the
 * Context and report trouble with fail, which run checks after each step.
 */
#include "engine/script/script.hpp"

#include <charconv>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace engine::script {
namespace {

struct Registered {
  std::string usage;
  StepHandler handler;
};

// A function-local static, so the map exists as soon as a static initializer in another file
// registers a step, whatever order those run in. std::less<> lets run look up a string_view
// without building a string.
std::map<std::string, Registered, std::less<>>& steps() {
  static std::map<std::string, Registered, std::less<>> s;
  return s;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<std::string> Context::words() const {
  std::vector<std::string> out;
  std::istringstream in(argument_);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

double Context::number() {
  double value = 0;
  auto [ptr, ec] = std::from_chars(argument_.data(), argument_.data() + argument_.size(), value);
  // The whole argument has to be used up: "12abc" parses as 12 but fails on what is left over.
  if (ec != std::errc{} || ptr != argument_.data() + argument_.size()) fail("expected a number, got '" + argument_ + "'");
  return value;
}

std::vector<float> Context::numbers(size_t skip, size_t count) {
  const auto all = words();
  std::vector<float> out;
  for (size_t i = skip; i < all.size(); ++i) {
    char* end = nullptr;
    const float v = std::strtof(all[i].c_str(), &end);
    if (end == all[i].c_str() || *end) {
      fail("'" + all[i] + "' is not a number");
      return {};
    }
    out.push_back(v);
  }
  if (out.size() < count) {
    fail("expected " + std::to_string(count) + " numbers");
    return {};
  }
  return out;
}

void Context::frames(int count) {
  for (int i = 0; i < count && !app_.quitting(); ++i) app_.step(dt_);
}

void Context::seconds(double seconds) {
  // Rounds to the nearest frame: 0.1 s at a float dt of 1/60 divides to just under 6, which the
  // cast alone would cut to 5.
  frames(static_cast<int>(seconds / dt_ + 0.5));
}

void Context::fail(std::string message) {
  // The first message stays. It must not be empty, because failed() only tests for text.
  if (failure_.empty()) failure_ = std::move(message);
}

bool registerStep(std::string verb, std::string usage, StepHandler handler) {
  // A verb registered twice keeps the later handler.
  steps()[std::move(verb)] = {std::move(usage), std::move(handler)};
  return true;
}

std::vector<std::string> usages() {
  std::vector<std::string> out;
  for (auto& [verb, r] : steps()) out.push_back(verb + (r.usage.empty() ? "" : " " + r.usage));
  return out;
}

bool run(Application& app, std::string_view text, const std::string& sourceName, float dt) {
  Context ctx(app, dt);
  int lineNumber = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    size_t space = line.find(' ');
    std::string_view verb = line.substr(0, space);
    ctx.argument_ = space == std::string_view::npos ? "" : std::string(trim(line.substr(space + 1)));
    auto it = steps().find(verb);
    if (it == steps().end()) {
      ctx.fail("unknown step '" + std::string(verb) + "'");
    } else {
      it->second.handler(ctx);
    }
    if (ctx.failed()) {
      log::error(sourceName, ":", lineNumber, ": ", line, ": ", ctx.failure());
      return false;
    }
    // Quitting is no failure: the remaining steps are skipped and the result is true.
    if (app.quitting()) break;
  }
  return true;
}

}  // namespace engine::script
