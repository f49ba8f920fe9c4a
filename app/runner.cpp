#include "app/runner.hpp"

#include "app/frame_rate_log.hpp"
#include "app/game_boot.hpp"

#include <memory>

#include "engine/audio/sdl_mixer.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sdl_event_pump.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/core/global.hpp"
#include "story/authoring/authoring_files.hpp"

namespace game_app {
namespace {

// The window, its events and the UI on the desktop; the null renderer when headless. False when
// a window was asked for and none could be opened.
bool setUpEngine(engine::Application& app, bool headless) {
  if (headless) {
    app.addService<engine::RenderService>(nullptr);
  } else {
    auto window = engine::SdlRenderer::createWindow({});
    if (!window) return false;
    if (!engine::SdlMixer::install()) engine::log::warning("no sound device; the game runs silent");
    app.addService<engine::SdlEventPump>(window.get());  // first, so its events count this frame
    app.addService<engine::RenderService>(std::move(window));
  }
  app.service<engine::ui::UiService>();
  return true;
}

// The script's steps, if one is given: 0 when they all passed, 1 when one failed, 2 when the
// script cannot be read.
int runScript(engine::Application& app, const Options& options) {
  if (options.script.empty()) return 0;
  auto text = engine::resources::readFile(options.script);
  if (!text) {
    engine::log::error("cannot read script ", options.script);
    return 2;
  }
  return engine::script::run(app, *text, options.script, options.dt) ? 0 : 1;
}

int runHeadless(engine::Application& app, const Options& options) {
  const int scripted = runScript(app, options);
  if (scripted == 2) return 2;
  bool ok = scripted == 0;
  int frames = options.frames >= 0 ? options.frames : (options.script.empty() ? 600 : 0);
  for (int i = 0; i < frames && !app.quitting(); ++i) app.step(options.dt);
  if (!options.screenshot.empty() && !engine::drawing::captureScreenshot(options.screenshot)) ok = false;
  engine::log::info("headless run finished after ", engine::Time::frameCount(), " frames");
  return ok ? 0 : 1;
}

// The authoring screens run on scenes of their own in the Edit running mode: the tables load as
// at start-up, but no first view opens and no play starts.
BootSettings bootSettings(const Options& options) {
  BootSettings boot{.timeServer = options.timeServer};
  if (options.author.empty()) return boot;
  vorn::Global::m_runingMode = Game_RuningMode_Edit;
  if (!options.taskSource.empty()) authoring_files::setTaskSource(options.taskSource);
  boot.scene = options.author == "cinema" ? "Scenes/EditCinema" : "Scenes/EditTask";
  return boot;
}

}  // namespace

std::vector<std::string> scriptStepUsages() { return engine::script::usages(); }

int runGame(const Options& options) {
  if (!options.assetsDir.empty()) engine::paths::setAssetsRoot(options.assetsDir);
  if (!options.dataDir.empty()) engine::paths::setDataDir(options.dataDir);
  engine::wall_clock::setShift(options.clockShift);
  if (options.seed) engine::random::seed(*options.seed);
  engine::Application app(engine::AppConfig{.headless = options.headless});
  if (!setUpEngine(app, options.headless)) {
    engine::log::error("no window could be opened; run with --headless for a run without a display");
    return 1;
  }
  const std::string startUpError = bootGame(bootSettings(options));
  if (options.headless) {
    // A broken content pack is a failed run: scenarios and CI must not pass over it.
    if (!startUpError.empty()) {
      engine::log::error("start-up failed: ", startUpError);
      if (!options.screenshot.empty()) {
        app.step(options.dt);  // lay the error screen out once so the picture shows it
        engine::drawing::captureScreenshot(options.screenshot);
      }
      return 3;
    }
    return runHeadless(app, options);
  }
  if (options.logFrameRate) app.addService<FrameRateLog>();
  if (runScript(app, options) == 2) return 2;
  app.run();
  return 0;
}

}  // namespace game_app
