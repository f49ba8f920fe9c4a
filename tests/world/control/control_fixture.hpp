#pragma once
// A small world for the game controller's tests: a content pack of the test's own (a player
// character, maps with their entry points and companion places, the speech bubble) beside the
// shipped layouts of the views, the loading screen and the HUD; fresh save slots; the game
// clock, the view stack, the main camera and the game controller of the play scene; and the
// companions the real roster was asked to make, as it reports them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/math.hpp"

class GameControl;
class TimeUnit;

namespace control_test {

// The companions the roster was asked to make, with the frame of each.
struct Roster {
  std::vector<std::string> made;
  std::vector<int64_t> madeInFrame;
};
Roster& roster();

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A game past the prologue, running at home ("CaveOut") with the cover gone; the field maps
  // "Forest" and "CaveOutSide" are unlocked.
  void playAtHome();
  // Travels to a map and runs frames until the cover is gone (at most `limit` frames of dt).
  void travel(const std::string& mapPath, int entry = 0, float dt = 0.1f, int limit = 100);
  // Runs frames until play runs (at most `limit`); false when it never did.
  bool untilRunning(int limit = 20);
  void frames(int n, float dt = 1.0f / 60);
  // The loading screen's object, when one is up.
  bool loadingShown() const;
  // Every line logged since SetUp, in order.
  const std::vector<std::string>& logged() const { return logged_; }
  bool loggedLine(const std::string& line) const;
  std::filesystem::path slotDir() const;

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  std::filesystem::path root_;
  std::filesystem::path shippedAssets_;
  TimeUnit* clock = nullptr;
  GameControl* control = nullptr;

 private:
  std::vector<std::string> logged_;
  int logSink_ = 0;
};

}  // namespace control_test
