/*
 * Builds the world each controller test runs in and takes it down again. SetUp fills a temporary
 * folder with copied layouts and small templates, points the engine's paths at it, resets the
 * static records and only then creates the scene, with the controller last. A log sink keeps every
 * line and turns the ones about companions into entries of the shared roster. The helpers move
 * play on by stepping the application, since nothing advances between steps. TearDown restores the
 * shipped asset root and clears the static state, which would otherwise reach the next test.
 */
#include "tests/world/control/control_fixture.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/world/camera.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "world/control/game_control.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/light_manager.hpp"
#include "world/loading/loading_view.hpp"
#include "world/maps/map_script.hpp"

namespace fs = std::filesystem;
using vorn::Common::GameData;

namespace control_test {
namespace {

// The parent folders are made first because an output stream does not create them. An existing
// file is replaced, which is how the bare HUD takes the place of the copied one.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A map template: a root with its MapScript (state file, entry points, bounds) and named places.
std::string mapTemplate(const std::string& name, const std::vector<std::string>& places = {}) {
  std::string children;
  // The places stand in a row at y = -1, starting from x = 2, so the third is at (4, -1). The
  // comma goes before each entry but the first, as JSON allows none at the end.
  for (size_t i = 0; i < places.size(); ++i) {
    if (i) children += ",";
    children += R"({"name": ")" + places[i] + R"(", "position": [)" + std::to_string(2 + static_cast<int>(i)) + ", -1]}";
  }
  // The state file takes the map's name, so maps do not share one. The two entry points let a test
  // choose entry 0 at (1, 2) or entry 1 at (-3, 4).
  return R"({"name": ")" + name + R"(", "components": [{"type": "MapScript", "m_savedFileName": ")" + name +
         R"(.dat", "m_roleInitPosstion": [[1, 2], [-3, 4]], "m_mapCenter": [0, 0], "m_mapSize": [40, 30]}],
  "children": [)" + children + "]}";
}

// Returns the whole table as one string; a file that cannot be opened gives an empty one.
std::string shippedTable(const fs::path& assets, const char* file) {
  std::ifstream in(assets / "Resources/xmlData" / file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// A single instance, made on first use and shared by the test files. It outlasts each test, so
// SetUp replaces it with an empty one.
Roster& roster() {
  static Roster r;
  return r;
}

void ControlTest::SetUp() {
  // The process id keeps test programs running side by side apart, and the serial does the same
  // for the tests within one process.
  static std::atomic<int> serial{0};
  root_ = fs::temp_directory_path() / ("control_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  fs::remove_all(root_);
  // Remembered before the root is changed: the copies and tables below come from here, and
  // TearDown puts it back.
  shippedAssets_ = engine::paths::assetsRoot();
  const fs::path resources = root_ / "assets" / "Resources";
  // The views, the loading screen and the pictures come with the game; characters and maps are
  // the test's own.
  for (const char* folder : {"Prefabs/view", "ui", "settings"}) {
    fs::create_directories(resources / folder);
    fs::copy(shippedAssets_ / "Resources" / folder, resources / folder, fs::copy_options::recursive);
  }
  // The target folder exists already, since the loop above made Prefabs/view inside it.
  fs::copy(shippedAssets_ / "Resources/Prefabs/LoadingView.prefab.json", resources / "Prefabs/LoadingView.prefab.json");
  // A bare HUD: the controller's tests look at what it does, not at the HUD's own drawing.
  write(resources / "Prefabs/view/GameUI.prefab.json",
        R"({"name": "GameUI", "components": [{"type": "RectTransform", "sizeDelta": [960, 540]}, {"type": "Canvas"},
           {"type": "GameView"}]})");
  write(resources / "Prefabs/role.prefab.json", R"({"name": "role", "components": [{"type": "PlayerLogic"}]})");
  write(resources / "Prefabs/talkOverHead.prefab.json", R"({"name": "talkOverHead", "components": [{"type": "TalkOverHead"}]})");
  for (const char* map : {"Tutorial", "Boat", "Seaside_01", "CaveOutSide", "Forest"})
    write(resources / "Prefabs/map" / (std::string(map) + ".prefab.json"), mapTemplate(map));
  // The home maps also get three companion places, which the field maps above go without.
  for (const char* home : {"CaveOut", "SafeRoom"})
    write(resources / "Prefabs/map" / (std::string(home) + ".prefab.json"),
          mapTemplate(home, {"teammate_p0", "teammate_p1", "teammate_p2"}));
  engine::paths::setAssetsRoot(root_ / "assets");
  // Templates cached under the previous root would otherwise be served in place of the ones just
  // written.
  engine::prefabs::clearCache();
  engine::paths::setDataDir(root_ / "data");
  vorn::Global::setPaths((root_ / "data").string(), (root_ / "assets/StreamingAssets").string());
  // Follows setPaths, so the first slot is taken from the paths just set.
  vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
  vorn::Global::m_isInTeach = false;
  vorn::Global::m_runingMode = Game_RuningMode_Release;
  vorn::Global::m_curLanguage = vorn::res_Location_en;
  // The registry outlives a test, so the type is registered only when it is not there yet.
  if (!engine::components::find("PlayerLogic")) engine::components::registerType<PlayerLogic>("PlayerLogic");
  for (const std::string* name :
       {&GameData::BROADCAST_DistanceEvent, &GameData::BROADCAST_taskChanged, &GameData::BROADCAST_PlayerDataChanged,
        &GameData::BROADCAST_UIMessage, &GameData::BROADCAST_MapOpen, &GameData::BROADCAST_AttackEvent,
        &GameData::BROADCAST_addDialg, &GameData::BROADCAST_BuyEvent, &GameData::BROADCAST_CameraShake,
        &GameData::BROADCAST_BagSlotChange, &GameData::BROADCAST_FLUSH_DAILYSIGN_REDDOT})
    vorn::BroadcastCenter::registerBroadcast(*name);
  // The tables are static and are read once, by the first test that finds them empty. They come
  // from the shipped folder because xmlData is not among the folders copied.
  if (GameData::m_materialData.size() == 0) {
    vorn::Common::readMaterialTable(GameData::m_materialData, shippedTable(shippedAssets_, "materials_en.xml"), "materials_en");
    vorn::Common::readTextTable(GameData::m_msg, shippedTable(shippedAssets_, "msg.xml"), "msg", vorn::res_Location_en);
  }
  PlayerData::resetRecord();
  playerMaterialManager::reset();
  MapScript::clearCachedMapData();
  roster() = Roster{};
  // A test that ended while paused would leave the scale at 0, and no scaled time would pass in
  // this one.
  engine::Time::setTimeScale(1);
  TimeUnit::GameTime.AllTime = TimeUnit::kNewGameTime;
  // The sink holds a pointer to this fixture, so it must be removed before the fixture goes.
  logSink_ = engine::log::addSink([this](engine::LogLevel, std::string_view line) {
    logged_.emplace_back(line);
    // The test's pack holds no companion templates: the roster says so for each it is asked to make.
    constexpr std::string_view kPrefix = "companion ", kCannot = ": its template cannot be made";
    // Cutting both ends off leaves the path: "companion Prefabs/teammates/Ann: its template cannot
    // be made" becomes "Prefabs/teammates/Ann". The frame number is stored at the same index in
    // the second list.
    if (line.starts_with(kPrefix) && line.ends_with(kCannot)) {
      roster().made.emplace_back(line.substr(kPrefix.size(), line.size() - kPrefix.size() - kCannot.size()));
      roster().madeInFrame.push_back(engine::Time::frameCount());
    }
  });

  app.addService<engine::RenderService>(nullptr);
  app.service<engine::ui::UiService>();
  auto* camera = engine::createGameObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
  camera->addComponent<DarkEffect>();
  LightManager::reset();  // the darkness facade of an earlier test knew another scene
  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  clock->PauseGameTime();  // as the start-up makes it
  // Created after the camera, the view stack and the clock, so they all exist when the step below
  // starts it.
  control = engine::createGameObject("GameControl")->addComponent<GameControl>();
  app.step(1.0f / 60);  // everything started
}

// The sink goes first, so the clean-up that follows is no longer written into this test's lists.
void ControlTest::TearDown() {
  engine::log::removeSink(logSink_);
  LightManager::reset();
  PlayerData::resetRecord();
  playerMaterialManager::reset();
  MapScript::clearCachedMapData();
  vorn::Global::m_isInTeach = false;
  // The root is put back before the cache is emptied and the folder deleted, so later loads find
  // the shipped files.
  engine::paths::setAssetsRoot(shippedAssets_);
  engine::prefabs::clearCache();
  // With an error code, a folder that cannot be deleted does not throw out of the teardown.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

// The maps are unlocked after init and before the game starts. The 90 frames give the cover 1.5 s
// to go. A failed ASSERT leaves only this function, and the calling test carries on.
void ControlTest::playAtHome() {
  PlayerData::init();
  for (const char* map : {"Prefabs/map/Tutorial", "Prefabs/map/CaveOutSide", "Prefabs/map/CaveOut", "Prefabs/map/Forest"})
    PlayerData::m_curUnlockMap.emplace_back(map);
  control->InitGame();
  ASSERT_TRUE(untilRunning());
  frames(90);
  ASSERT_FALSE(control->m_loading);
}

// Steps until loading ends or the limit is reached, 100 frames of 0.1 s or 10 s by default.
// Nothing is reported at the limit, so a test that depends on arrival checks m_loading itself.
void ControlTest::travel(const std::string& mapPath, int entry, float dt, int limit) {
  control->setNextMap(mapPath, entry, false, false);
  control->toNextMap();
  for (int i = 0; i < limit && control->m_loading; ++i) app.step(dt);
}

// The state is looked at before each step, so a game already running costs no frame. Reading it
// again at the end also counts a start in the very last step.
bool ControlTest::untilRunning(int limit) {
  for (int i = 0; i < limit && control->m_gameState != Game_State_runing; ++i) app.step(1.0f / 60);
  return control->m_gameState == Game_State_runing;
}

void ControlTest::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) app.step(dt);
}

// A LoadingView in the scene is not enough on its own: the controller must also still be loading.
bool ControlTest::loadingShown() const {
  return !engine::Scene::current().findObjectsOfType<LoadingView>().empty() && control->m_loading;
}

// Compares whole lines, so a part of a line does not match.
bool ControlTest::loggedLine(const std::string& line) const {
  return std::find(logged_.begin(), logged_.end(), line) != logged_.end();
}

fs::path ControlTest::slotDir() const { return vorn::Global::mCurSavePath; }

}  // namespace control_test
