/*
 * Builds a small world in which weather can run without real assets or sound, and takes it down
 * again. SetUp writes a temporary asset folder, points the engine at it, and then creates camera,
 * player, skeleton picture and WeatherManager, in that order because later objects refer to
 * earlier ones. Tests advance time with run() and read the results from the started animations,
 * the active drops and the clips the mixer was asked to start. Much of the state is static, so
 * both SetUp and TearDown clear it.
 */
#include "tests/world/weather/weather_fixture.hpp"

#include <unistd.h>

#include <fstream>

#include "combat/player/player_logic.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_json.hpp"
#include "engine/world/camera.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/gameobject_pool.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_music.hpp"
#include "world/weather/weather_unit.hpp"

namespace weather_test {
namespace {

// events is the inside of a JSON list: objects separated by commas, without the brackets, or
// nothing for an animation that has no events.
std::string animation(double duration, const std::string& events = "") {
  return R"({"duration": )" + std::to_string(duration) + R"(, "events": [)" + events + "]}";
}

std::string skeletonJson() {
  // One pass of ran_standby lasts 0.5 seconds and asks for the drip sound at 0.1, 0.25 and 0.4, so
  // three times per pass. The other animations are silent, which ties any drip to this one.
  const std::string drops = R"({"time": 0.1, "name": "playsound", "string": "au_Drip"},)"
                            R"({"time": 0.25, "name": "playsound", "string": "au_Drip"},)"
                            R"({"time": 0.4, "name": "playsound", "string": "au_Drip"})";
  return R"({"name": "weather", "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
             "events": {"playsound": {"string": ""}}, "animations": {)"
         R"("ran_become": )" + animation(0.5) + R"(, "ran_standby": )" + animation(0.5, drops) +
         R"(, "ran_disappear": )" + animation(0.5) + R"(, "fog_become": )" + animation(0.5) +
         R"(, "fog_standby": )" + animation(0.5) + R"(, "fog_disappear": )" + animation(0.5) +
         R"(, "normal": )" + animation(0.5) + "}}";
}

void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary and closes at the end of the statement, so the file is complete when
  // the function returns.
  std::ofstream(file) << text;
}

}  // namespace

void WeatherScene::SetUp() {
  engine::Time::setTimeScale(1);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process number and the test name keep runs side by side out of each other's folder; what
  // an earlier run left under the same name is removed first.
  dir = std::filesystem::path(::testing::TempDir()) / ("weather_" + std::to_string(::getpid()) + "_" + info->name());
  std::filesystem::remove_all(dir);
  write(dir / "Resources/Prefabs/yudi.prefab.json",
        R"({"name": "yudi", "components": [{"type": "yudi"}]})");
  // The files hold one letter and no sound, as the tests look at which clips are started and not
  // at what is heard.
  for (const char* clip : {"au_Drip", "bgm_Rain", "bgm_Thunderstorm"}) write(dir / "Resources/audio" / (std::string(clip) + ".ogg"), "x");
  // The old root has to be read before it is replaced, since TearDown puts it back.
  previousAssets = engine::paths::assetsRoot();
  engine::paths::setAssetsRoot(dir);
  // Prefabs cached or pooled under another root would be used in place of the file just written.
  engine::prefabs::clearCache();
  vorn::Common::GameobjectPool::getIntance().mPrefabPools.clear();

  mixer = &engine::NullMixer::install();
  AudioManager::mDicAudio.clear();
  camera = engine::createGameObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>();
  AudioManager::m_defaultPlayer = camera->addComponent<engine::AudioSource>();
  AudioManager::m_weatherPlayer = nullptr;

  auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
  player = engine::createGameObject("role");
  player->transform().setPosition({20, -3});
  control->m_playerControl = player->addComponent<PlayerLogic>();
  control->m_curMap = "Seaside_01";

  std::string error;
  auto data = engine::parseSkeletonJson(skeletonJson(), "test weather", "", error);
  ASSERT_TRUE(data) << error;
  engine::GameObject* picture = engine::createGameObject("weather", camera);
  skele = picture->addComponent<engine::SkeletonAnimation>();
  skele->setSkeleton(data);
  // Registered before the manager exists, so the first animation it starts is recorded too. The
  // listener keeps a pointer to the fixture and goes with the scene in TearDown.
  skele->state().onStart.add([this](engine::TrackEntry& e) { started.push_back(e.animationName()); });

  weather = engine::createGameObject("WeatherManager")->addComponent<WeatherManager>();
  weather->m_weatherPre = picture;
  weather->m_skele = skele;
  weather->m_yudiPawn = engine::createGameObject("yudiPawn");
  WeatherUnit::m_weatherChangeResults.clear();
  // A step of zero length lets the new components start without any time passing.
  app.step(0);  // the picture starts
}

void WeatherScene::TearDown() {
  // The scene goes first, and the empty step finishes the destruction while pool, mixer and asset
  // root are still in place.
  app.scene().clear(false);
  app.step(0);
  WeatherUnit::m_weatherChangeResults.clear();
  WeatherUnit::m_currentTimeCounter.reset();
  vorn::Common::GameobjectPool::getIntance().mPrefabPools.clear();
  // The players were components of objects destroyed with the scene; the static pointers must not
  // outlive them.
  AudioManager::m_defaultPlayer = nullptr;
  AudioManager::m_weatherPlayer = nullptr;
  AudioManager::mDicAudio.clear();
  engine::setMixer(nullptr);
  engine::paths::setAssetsRoot(previousAssets);
  engine::prefabs::clearCache();
  std::filesystem::remove_all(dir);
}

void WeatherScene::run(float seconds, float dt) {
  // A length that is not a multiple of dt is rounded up: run(0.3, 0.25) makes two steps, 0.5
  // seconds in all. The small margin prevents an extra step when the added floats end just short
  // of the goal. dt must be above zero, or the loop would not end.
  for (float t = 0; t < seconds - 1e-4f; t += dt) app.step(dt);
}

std::vector<engine::GameObject*> WeatherScene::activeDrops() const {
  std::vector<engine::GameObject*> out;
  // Drops are looked for among the direct children of yudiPawn; children that are switched off do
  // not count.
  const engine::GameObject* pawn = weather->m_yudiPawn.get();
  for (size_t i = 0; i < pawn->childCount(); ++i)
    if (pawn->child(i)->activeSelf()) out.push_back(pawn->child(i));
  return out;
}

std::vector<std::string> WeatherScene::startedClips() const {
  std::vector<std::string> names;
  // Names come in the mixer's order with repeats kept, so a test can count how often a clip was
  // started.
  for (const auto& e : mixer->starts()) names.push_back(e.clip);
  return names;
}

}  // namespace weather_test
