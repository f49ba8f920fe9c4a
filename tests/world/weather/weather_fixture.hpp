#pragma once
// A scene with the weather's picture and a content pack of the test's own: a small weather
// skeleton (each animation half a second, the standing rain with three "playsound" events a
// turn), the raindrop template "yudi" and the sounds and music it names.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/null_mixer.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "world/weather/weather_manager.hpp"

namespace weather_test {

class WeatherScene : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames of dt seconds.
  void run(float seconds, float dt = 0.05f);
  // The raindrop copies now active under the drops' parent.
  std::vector<engine::GameObject*> activeDrops() const;
  std::vector<std::string> startedClips() const;

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  std::filesystem::path dir;
  std::filesystem::path previousAssets;
  engine::NullMixer* mixer = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* player = nullptr;
  engine::SkeletonAnimation* skele = nullptr;
  WeatherManager* weather = nullptr;
  std::vector<std::string> started;  // animations in the order they became current
};

}  // namespace weather_test
