#include "app/runner.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/script/script.hpp"

namespace game_app {
namespace {

int runHeadless(engine::Application& app, const Options& options) {
  bool ok = true;
  if (!options.script.empty()) {
    auto text = engine::resources::readFile(options.script);
    if (!text) {
      engine::log::error("cannot read script ", options.script);
      return 2;
    }
    ok = engine::script::run(app, *text, options.script, options.dt);
  }
  int frames = options.frames >= 0 ? options.frames : (options.script.empty() ? 600 : 0);
  for (int i = 0; i < frames && !app.quitting(); ++i) app.step(options.dt);
  engine::log::info("headless run finished after ", engine::Time::frameCount(), " frames");
  return ok ? 0 : 1;
}

}  // namespace

std::vector<std::string> scriptStepUsages() { return engine::script::usages(); }

int runGame(const Options& options) {
  if (!options.assetsDir.empty()) engine::paths::setAssetsRoot(options.assetsDir);
  if (!options.dataDir.empty()) engine::paths::setDataDir(options.dataDir);
  engine::Application app(engine::AppConfig{.headless = options.headless});
  if (options.headless) return runHeadless(app, options);
  app.run();
  return 0;
}

}  // namespace game_app
