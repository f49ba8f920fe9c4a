/*
 * Sets a game scene going for benchmarks to step and draw: a map with the player and, as
 * FieldSceneParts asks, a crowd, night lights, rain, the HUD and a dialogue. The constructor does
 * the whole setup in order: services and clock, save paths and player record, map and player, then
 * the optional parts, with frames stepped until the scene has settled. Lights, player record,
 * clock and save paths are static state shared by the process, so scenes must be used one after
 * another. The destructor resets the lights, drops the default audio player and removes the
 * temporary directory.
 */
#include "bench/support/field_scene.hpp"

#include <unistd.h>

#include <string>

#include "bench/support/quiet_renderer.hpp"
#include "bench/support/weather_camera.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/render_service.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/world_script/face_walk_direction.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/light/light_manager.hpp"
#include "world/maps/map_script.hpp"
#include "world/triggers/role_diatnce_event.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace bench_support {
namespace {

namespace fs = std::filesystem;

constexpr int kMonsters = 50;
constexpr int kWalkers = 10;
constexpr int kTriggers = 100;

// Walks its object to a new random point of the field whenever it arrives.
struct Wanderer : engine::Component {
  // Needs a NavAgent on the same object and does nothing without one. An agent still without a
  // path at the next update is simply sent to another point.
  void update() override {
    auto* agent = gameObject()->getComponent<engine::NavAgent>();
    if (agent && !agent->hasPath()) agent->setDestination({engine::random::range(-20.0f, 20.0f), engine::random::range(-12.0f, 12.0f)});
  }
};

}  // namespace

// Turning people off leaves out the distance triggers as well, since people() makes them. A
// negative cinema means no dialogue.
FieldSceneParts homeByDay(int cinema) {
  FieldSceneParts p;
  p.map = "Prefabs/map/SafeRoom";
  p.people = p.night = p.rain = false;
  p.hud = true;
  p.cinema = cinema;
  return p;
}

FieldScene::FieldScene(FieldSceneParts parts, std::unique_ptr<engine::Renderer> renderer)
    : dir_(fs::temp_directory_path() / ("busy_field_" + std::to_string(::getpid()))) {
  fs::create_directories(dir_);
  engine::paths::setDataDir(dir_);
  // Seeded before anything is placed, so the crowd's random positions do not differ from run to
  // run by seed.
  engine::random::seed(3);
  // A null renderer argument falls back to the quiet null renderer.
  app.addService<engine::RenderService>(renderer ? std::move(renderer) : quietNullRenderer());
  if (parts.hud) {
    // The tables the HUD reads, loaded as at start-up; the start-up makes the clock too.
    vorn::Common::GameLoader::resetForTests();
    vorn::Common::GameLoader::s_createTimeObject = [] { TimeUnit::createTimeObject(); };
    vorn::Common::GameLoader::initData();
    app.service<engine::ui::UiService>();
  } else {
    // Without the HUD no tables are loaded, so the clock has to be made by hand.
    engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  }
  vorn::Global::setPaths(dir_.string(), dir_.string());
  vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
  PlayerData::resetRecord();
  PlayerData::m_Hp = PlayerData::m_curHp = 1e9f;  // the player outlives the benchmark
  // Seconds into the day: 22 * 3600 = 79,200 at night, 43,200 at noon. It is set before night()
  // derives the darkness from the time.
  TimeUnit::GameTime.AllTime = (parts.night ? 22 : 12) * 3600;

  weather_ = makeWeatherCamera();
  auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
  // The cache is static, so without this a map state kept from an earlier scene in the process
  // could carry over.
  MapScript::clearCachedMapData();
  map_ = engine::tiled::loadMap(parts.map);
  // Leaves map_ false and the rest of the scene unmade; code using the scene must check for this
  // before measuring.
  if (!map_) return;
  auto* root = map_.root->getComponent<MapScript>();
  engine::GameObject* role = engine::instantiate("Prefabs/role");
  control->m_playerControl = role->getComponent<PlayerLogic>();
  control->m_mapScript = root;
  control->m_naili = 100;
  root->m_PlayerRole = role;
  // Set once the player and the map script are linked, so the first step runs with both in place.
  control->m_gameState = Game_State_runing;
  if (parts.people) people(role);
  if (parts.hud) hud();
  app.step(1.0f / 60);
  if (parts.night) night(role);
  if (parts.rain) {
    WeatherUnit::WeatherInit();
    weather_->changeWeather("ran_");
  }
  // Into the standing rain, everyone awake and busy.
  for (int i = 0; i < 6 * 60; ++i) app.step(1.0f / 60);
  if (parts.cinema >= 0) {
    control->showCinema(parts.cinema);
    for (int i = 0; i < 30; ++i) app.step(1.0f / 60);  // the dialogue's opening
  }
}

// The body runs before the members are destroyed, so the static managers let go while app still
// exists. The error code keeps a failed removal from throwing out of the destructor.
FieldScene::~FieldScene() {
  LightManager::reset();
  AudioManager::m_defaultPlayer = nullptr;
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

// Counts monsters that have an AI, are not switched off by distance and are not dead. Walkers are
// not monsters and do not count.
int FieldScene::awake() {
  int n = 0;
  for (Monster* m : app.scene().findObjectsOfType<Monster>())
    if (m->m_ai && !m->m_ai->m_disActivebyDistance && m->m_ai->CurState() != MonsterAI_State_die) ++n;
  return n;
}

size_t FieldScene::drops() const { return weather_->m_yudiPawn->childCount(); }

void FieldScene::people(engine::GameObject* role) {
  const engine::Vec2 at = role->transform().position();
  const char* kinds[] = {"Prefabs/monster/Wolf", "Prefabs/monster/Bandit", "Prefabs/monster/Mutant", "Prefabs/monster/Spider"};
  for (int i = 0; i < kMonsters; ++i) {
    // The kinds take turns: 13 wolves, 13 bandits, 12 mutants and 12 spiders.
    engine::GameObject* m = engine::instantiate(kinds[i % 4], map_.root);
    const engine::Vec2 p = at + engine::Vec2{engine::random::range(-5.0f, 5.0f), engine::random::range(-4.0f, 4.0f)};
    m->transform().setPosition(p);
    auto* monster = m->getComponent<Monster>();
    monster->m_md->m_uuid = 1000 + i;
    // A 3 x 3 square centred on the monster's own spot: at (4, 2) it starts at (2.5, 0.5).
    monster->m_wanderArea = {p.x - 1.5f, p.y - 1.5f, 3, 3};
  }
  for (int i = 0; i < kWalkers; ++i) {
    engine::GameObject* walker = engine::createGameObject("villager", map_.root);
    walker->transform().setPosition({engine::random::range(-15.0f, 15.0f), engine::random::range(-10.0f, 10.0f)});
    auto* skin = walker->addComponent<engine::SkeletonAnimation>();
    skin->setSkeleton("Spine/villager/villager");
    skin->state().setAnimation(0, "walk", true);
    skin->sortingLayer = "role";
    walker->addComponent<engine::NavAgent>()->maxSpeed = 1.5f;
    walker->addComponent<engine::FaceWalkDirection>();
    walker->addComponent<Wanderer>();
  }
  for (int i = 0; i < kTriggers; ++i) {
    engine::GameObject* zone = engine::createGameObject("trigger", map_.root);
    zone->transform().setPosition({engine::random::range(-22.0f, 22.0f), engine::random::range(-13.0f, 13.0f)});
    zone->addComponent<RoleDiatnceEvent>()->m_activedDistance = 1.5f;
  }
}

void FieldScene::night(engine::GameObject* role) {
  // Clears lights left by an earlier scene before the manager is set up again.
  LightManager::reset();
  LightManager::init();
  LightManager::setDarkEftByTime();
  LightManager::addLightPoing(role, 160);
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* torch = engine::createGameObject("torch" + std::to_string(i), map_.root);
    // Two rows of three: x is -4, 0 or 4 and y is -2 or 2, so torch 5 stands at (4, 2).
    torch->transform().setPosition({static_cast<float>(i % 3) * 4 - 4, static_cast<float>(i / 3) * 4 - 2});
    LightManager::addLightPoing(torch, 150);
  }
}

void FieldScene::hud() {
  // The manager is created before the static loadView call. The tables and the UI service come
  // from the constructor's own HUD branch.
  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  vorn::UI::UIManager::loadView(vorn::UI::ui_view_game, nullptr);
}

}  // namespace bench_support
