#pragma once
// Scenario scripts for the headless runner: one step a line, "verb argument", '#' starts a
// comment. Steps drive the application themselves (inject input, run frames) and report a
// failure, which stops the script. Steps are registered by name by whoever offers them:
//
//   ENGINE_SCRIPT_STEP("wait", "SECONDS", [](engine::script::Context& ctx) { ctx.seconds(ctx.number()); });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
}

namespace engine::script {

class Context {
 public:
  Context(Application& app, float dt) : app_(app), dt_(dt) {}

  Application& app() { return app_; }
  float dt() const { return dt_; }
  const std::string& argument() const { return argument_; }
  // The argument split at spaces.
  std::vector<std::string> words() const;
  // The argument as a number; a failure when it is not one.
  double number();
  // The words after the first `skip` as numbers, at least `count` of them; empty (and a failure)
  // when one is not a number or there are fewer.
  std::vector<float> numbers(size_t skip, size_t count);

  void frames(int count);
  void seconds(double seconds);
  void fail(std::string message);
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  friend bool run(Application&, std::string_view, const std::string&, float);
  Application& app_;
  float dt_;
  std::string argument_;
  std::string failure_;
};

using StepHandler = std::function<void(Context&)>;

bool registerStep(std::string verb, std::string usage, StepHandler handler);
// "verb usage" lines of every registered step, for --help.
std::vector<std::string> usages();

// Every line logged since the program started (for steps that look for what was reported).
const std::vector<std::string>& loggedLines();

// Runs every step in order; false (with the line and the reason logged) at the first failure.
bool run(Application& app, std::string_view text, const std::string& sourceName, float dt);

}  // namespace engine::script

#define ENGINE_SCRIPT_CONCAT_(a, b) a##b
#define ENGINE_SCRIPT_CONCAT(a, b) ENGINE_SCRIPT_CONCAT_(a, b)
#define ENGINE_SCRIPT_STEP(verb, usage, handler)                                       \
  namespace {                                                                          \
  [[maybe_unused]] const bool ENGINE_SCRIPT_CONCAT(registered_step_, __LINE__) =       \
      ::engine::script::registerStep(verb, usage, handler);                            \
  }
