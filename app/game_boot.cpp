#include "app/game_boot.hpp"

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/clock/time_unit.hpp"

namespace game_app {

std::string bootGame(const BootSettings& settings) {
  using vorn::Common::GameLoader;
  // The framework cannot name the world's clock; the start-up makes it through this hook.
  GameLoader::s_createTimeObject = [] { TimeUnit::createTimeObject(); };
  if (!settings.timeServer.empty()) GameLoader::s_serverTimeHost = settings.timeServer;
  if (!engine::instantiate(settings.scene)) return "the first scene \"" + settings.scene + "\" could not be loaded";
  if (const auto& error = GameLoader::fatalError()) return error->describe();
  return {};
}

}  // namespace game_app
