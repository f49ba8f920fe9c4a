/*
 * Loads the tables from the given source tree, then adds the UI service, a UIManager object and a
 * reset player record and material store. The application must already exist, as the UI service is
 * taken from it. Paths are set before the loader runs, and the player is reset after it.
 */
#include "bench/support/screens_pack.hpp"

#include "engine/core/application.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"

namespace bench_support {

void openScreensPack(engine::Application& app, const std::filesystem::path& sourceRoot, std::string_view dataFolder) {
  const auto data = std::filesystem::temp_directory_path() / dataFolder;
  // An existing folder is no error, and files already in it stay.
  std::filesystem::create_directories(data);
  engine::paths::setDataDir(data);
  engine::paths::setAssetsRoot(sourceRoot / "assets");
  vorn::Common::GameLoader::resetForTests();  // a benchmark builds its set-up more than once
  vorn::Common::GameLoader::s_createTimeObject = [] { TimeUnit::createTimeObject(); };
  vorn::Common::GameLoader::initData();
  app.service<engine::ui::UiService>();
  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  PlayerData::resetRecord();
  playerMaterialManager::reset();
}

}  // namespace bench_support
