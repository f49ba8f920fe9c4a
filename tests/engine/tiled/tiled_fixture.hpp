#pragma once
// Tests that read maps from a resource folder of their own: the test field under fixture/, or
// a temporary folder of small broken maps. The assets root is put back afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/physics/physics_layers.hpp"
#include "engine/world/sorting_layers.hpp"

namespace engine::testing {

class TiledTest : public ::testing::Test {
 protected:
  std::filesystem::path savedRoot = paths::assetsRoot();
  std::vector<std::string> errors;
  int sink = 0;
  Application app;

  void SetUp() override {
    useAssets(std::filesystem::path(SOURCE_ROOT) / "tests/engine/tiled/fixture");
    sink = log::addSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    log::removeSink(sink);
    useAssets(savedRoot);
  }
  static void useAssets(const std::filesystem::path& root) {
    paths::setAssetsRoot(root);
    layers::reset();
    sorting::reset();
  }
  bool logged(const std::string& piece) const {
    for (auto& e : errors)
      if (e.find(piece) != std::string::npos) return true;
    return false;
  }
};

}  // namespace engine::testing
