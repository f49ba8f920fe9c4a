#pragma once
// A small world for the story's tests: a view stack, the game clock, a running game controller
// (which dispatches the triggers' "DistanceEvent"s) with a HUD, a player character and a map
// root, and tables of tasks and cinemas the test writes itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "framework/common/cinema_data.hpp"
#include "framework/common/task_data.hpp"

class CinemaView;
class GameControl;
class GameView;
class MapScript;
class TimeUnit;

namespace story_test {

// One line of a cinema frame: a sentence, or a choice when it has two or more options.
vorn::Common::TalkMsg say(const std::string& name, const std::string& text, int toFrame = 0, int completes = -1,
                          int gives = -1);
vorn::Common::TalkMsg choose(std::vector<std::string> options, std::vector<int> targets, std::vector<int> good = {},
                             std::vector<int> bad = {});
vorn::Common::CinemaFrame frame(std::vector<vorn::Common::TalkMsg> talks, int good = 0, int bad = 0, int item = -1,
                                int count = 0, int event = -1);

// The kind and "active" of every "DistanceEvent" sent.
struct Heard {
  int type;
  bool active;
};

class StoryWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void frames(int n, float dt = 1.0f / 60);
  void seconds(float s);

  // Table rows, replacing any row of that id.
  vorn::Common::TaskData& addTask(int id, vorn::taskTarget_Type type, bool main = false, int next = -1,
                                  int finishedCinema = -1);
  vorn::Common::CinemaData& addCinema(int id, std::vector<vorn::Common::CinemaFrame> frames, int completes = -1,
                                      int gives = -1, int people = 2);
  // An object on the map at pos.
  engine::GameObject* object(const std::string& name, engine::Vec2 pos = {});
  // The dialogue views open now, bottom first.
  std::vector<CinemaView*> dialogues();
  // Taps the dialogue view on top (the panel, or option `option` of a choice).
  void tapDialogue(int option = -1);
  // Plays the top dialogue to its end by tapping its panel (choices: the first enabled option).
  void finishDialogue();

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  std::filesystem::path dataDir;
  TimeUnit* clock = nullptr;
  GameControl* control = nullptr;
  GameView* hud = nullptr;
  engine::GameObject* player = nullptr;
  MapScript* map = nullptr;
  std::vector<Heard> heard;
};

}  // namespace story_test
