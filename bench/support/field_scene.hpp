#pragma once
// A map in play as the benchmarks of play and of drawing (and the picture comparisons) build it.
// By default the busy field: the shipped Jungle_03 with the player character on it, 50 monsters
// awake around the player (wolves, bandits, mutants, spiders: chasing, rushing, shooting,
// throwing bombs), 10 other characters walking their ways and 100 distance triggers measuring the
// player; the night with the player's light and six torches; the rain with its splashes. Each part
// can be left out, another map taken, the HUD of play laid over it and a dialogue opened on top.
// Frames run with the renderer given (a quiet null renderer when none is), 6 s of play in.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/application.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tiled/map_loader.hpp"

class WeatherManager;

namespace bench_support {

struct FieldSceneParts {
  std::string map = "Prefabs/map/Jungle_03";
  bool people = true;  // the monsters, the walkers and the triggers
  bool night = true;   // late evening, dark, with the lights; otherwise noon
  bool rain = true;
  bool hud = false;    // the HUD of play, with the tables it reads
  int cinema = -1;     // a dialogue of the story shown over it at the end, by its id
};

// At home (SafeRoom) by day, with the HUD, nobody about and no weather; a dialogue over it when
// one is given.
FieldSceneParts homeByDay(int cinema = -1);

class FieldScene {
 public:
  explicit FieldScene(FieldSceneParts parts = {}, std::unique_ptr<engine::Renderer> renderer = nullptr);
  ~FieldScene();
  FieldScene(const FieldScene&) = delete;
  FieldScene& operator=(const FieldScene&) = delete;

  // False when the map did not load.
  explicit operator bool() const { return static_cast<bool>(map_); }
  void frame() { app.step(1.0f / 60); }
  // Monsters awake and not dead; splashes of rain on the ground.
  int awake();
  size_t drops() const;

  engine::Application app;

 private:
  void people(engine::GameObject* role);
  void night(engine::GameObject* role);
  void hud();

  std::filesystem::path dir_;
  engine::tiled::LoadedMap map_;
  WeatherManager* weather_ = nullptr;
};

}  // namespace bench_support
