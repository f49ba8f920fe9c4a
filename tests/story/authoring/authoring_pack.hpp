#pragma once
// A content pack for one test: the game's own resources (layouts, pictures, sounds), with the
// tables the authoring screens read and write (the cinema tables, the tasks' texts, the task
// file and its source) in a folder of the test's own, so the screens' exports land there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "framework/common/cinema_data.hpp"

namespace authoring_test {

// A cinema table of the given ids: cinema i has `frames` frames of one line each, the line of
// frame f saying "<id>.<f>" and leading on within its frame.
std::string cinemaTable(const std::vector<int>& ids, int frames = 1, const std::string& comments = "");

class AuthoringPack : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path xml(const std::string& name) const { return pack / "Resources" / "xmlData" / name; }
  void write(const std::filesystem::path& file, const std::string& text) const;
  std::string read(const std::filesystem::path& file) const;
  // Both cinema tables; the Chinese one says "zh" before each line.
  void writeCinemas(const std::vector<int>& ids, int frames = 1, const std::string& comments = "") const;

  void frames(int n = 1);
  // Runs script steps, the way a scenario drives the screens; false at the first failed step.
  bool run(const std::string& steps);
  // Instantiates a screen of "Prefabs/edit" and lets its start step run.
  engine::GameObject* open(const std::string& screen);

  // The text of an input field, set as typing would set it (its listeners hear it).
  void type(const std::string& path, const std::string& text);
  std::string shown(const std::string& path) const;
  // Whether a toast on the screen `screen` holds the text.
  bool toasted(const std::string& screen, const std::string& text) const;
  bool logged(const std::string& text) const;

  engine::Application app{engine::AppConfig{.headless = true}};
  std::vector<std::string> log;
  std::filesystem::path pack;
  std::filesystem::path oldAssets;
  int sink = 0;
};

}  // namespace authoring_test
