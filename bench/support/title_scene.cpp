/*
 * Starts the first scene against a data folder of its own and steps it past the entrance. The
 * renderer and UI services are in place before the scene is instantiated, and the destructor
 * deletes the folder again.
 */
#include "bench/support/title_scene.hpp"

#include <unistd.h>

#include <string>

#include "bench/support/quiet_renderer.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_loader.hpp"

namespace bench_support {

TitleScene::TitleScene(std::unique_ptr<engine::Renderer> renderer)
    : dir_(std::filesystem::temp_directory_path() / ("title_scene_" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(dir_);
  engine::paths::setDataDir(dir_);
  app.addService<engine::RenderService>(renderer ? std::move(renderer) : quietNullRenderer());
  app.service<engine::ui::UiService>();
  using vorn::Common::GameLoader;
  GameLoader::resetForTests();
  GameLoader::s_createTimeObject = [] { TimeUnit::createTimeObject(); };
  // Both must hold: the scene was instantiated and the loader reported no fatal error.
  started_ = engine::instantiate("Scenes/Main") != nullptr && !GameLoader::fatalError();
  // 3.5 * 60 gives 210 steps, run even when started_ is false.
  for (int i = 0; i < 3.5 * 60; ++i) app.step(1.0f / 60);
}

TitleScene::~TitleScene() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace bench_support
