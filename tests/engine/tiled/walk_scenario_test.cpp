// The test field played by its scenario script: two walkers cross it round the walls, at night.
// The screenshot taken half-way is kept in the build folder to be looked at.
#include <filesystem>
#include <string>

#include "engine/core/resources.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_service.hpp"
#include "engine/script/script.hpp"
#include "tests/engine/tiled/tiled_fixture.hpp"

namespace engine::testing {
namespace {

TEST_F(TiledTest, WalkersCrossTheFieldAtNight) {
  app.addService<RenderService>(std::make_unique<NullRenderer>());
  auto text = resources::readFile(std::filesystem::path(SOURCE_ROOT) / "tests/engine/tiled/fixture/walk_field.script");
  ASSERT_TRUE(text);
  const std::string shot = (std::filesystem::temp_directory_path() / "walk_field.png").string();
  std::string script = *text;
  script.replace(script.find("$SCREENSHOT"), 11, shot);
  EXPECT_TRUE(script::run(app, script, "walk_field.script", 1 / 60.0f));
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace engine::testing
