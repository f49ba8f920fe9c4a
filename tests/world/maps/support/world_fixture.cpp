#include "tests/world/maps/support/world_fixture.hpp"

#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "framework/clock/time_unit.hpp"
#include "engine/core/wall_clock.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::GameData;

namespace world_test {

namespace {

// The keys the distance triggers send, read as the types they send them as.
Delivery record(const vorn::DataBundle& b) {
  Delivery d;
  auto keep = [&](const char* key, auto fallback) {
    if (b.haskey(key)) d.values[key] = b.getValue(key, fallback);
  };
  keep("type", -1);
  keep("pos", -1);
  keep("cinema", -1);
  keep("benchidx", -2);
  for (const char* key : {"active", "visiable", "switch", "active_enable"}) keep(key, false);
  for (const char* key : {"mapname", "mapstrname", "fun", "name", "icon"}) keep(key, std::string());
  // Objects sent along are only noted: the test knows which they are.
  for (const char* key : {"CinemaTrigger", "Trigger", "obj", "gameobject"})
    if (b.haskey(key)) d.values[key] = std::any();
  return d;
}

}  // namespace

void WorldTest::SetUp() {
  static int serial = 0;
  root_ = std::filesystem::temp_directory_path() / ("world_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  engine::paths::setDataDir(root_);
  vorn::Global::setPaths(root_.string(), root_.string());
  vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
  slot_ = vorn::Global::mCurSavePath;
  MapScript::clearCachedMapData();
  PlayerData::resetRecord();
  engine::wall_clock::pin(kNow);
  engine::Time::setTimeScale(1);
  TimeUnit::GameTime.AllTime = 12 * 3600;

  for (const std::string* name : {&GameData::BROADCAST_DistanceEvent, &GameData::BROADCAST_PlayerDataChanged,
                                  &GameData::BROADCAST_taskChanged, &GameData::BROADCAST_MapOpen})
    vorn::BroadcastCenter::registerBroadcast(*name);
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_DistanceEvent,
                                     vorn::listen(this, 0, [this](const std::string&, vorn::DataBundle* b) { deliveries.push_back(record(*b)); }));
  sink_ = engine::log::addSink([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });

  clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  control = engine::createGameObject("control")->addComponent<GameControl>();
  player = engine::createGameObject("role");
  // The controller gives the game its state; what the triggers send is the tests' to look at, so
  // its dispatch stops listening once it has started.
  app.step(1.0f / 60);
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(control, &GameControl::BroadcaseListener));
  control->m_gameState = Game_State_runing;
}

void WorldTest::TearDown() {
  engine::log::removeSink(sink_);
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 0, {}));
  engine::wall_clock::unpin();
  MapScript::clearCachedMapData();
  PlayerData::resetRecord();
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

MapScript* WorldTest::makeMap(const std::string& name) {
  // Built apart and then attached, as the map loader does: the fields are set before it wakes.
  engine::Scene& scene = engine::Scene::current();
  auto detached = scene.createDetached(name);
  auto* map = detached->addComponent<MapScript>();
  map->m_savedFileName = name + ".dat";
  scene.attach(std::move(detached), nullptr);
  map->m_PlayerRole = player;
  return map;
}

void WorldTest::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) app.step(dt);
}

}  // namespace world_test
