#pragma once
// Small helpers the service tests share: a fresh data directory, and the log lines said.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/preferences.hpp"

namespace services_test {

// A data directory of this test alone, removed afterwards.
class FreshDataDir {
 public:
  FreshDataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("services_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "x"));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::paths::setDataDir(path_);
    engine::preferences::reload();
  }
  ~FreshDataDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Every log line while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = engine::log::addSink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Error ? errors : lines).emplace_back(line);
    });
  }
  ~LogCapture() { engine::log::removeSink(id_); }
  bool saidError(std::string_view text) const {
    for (const auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  std::vector<std::string> errors;

 private:
  int id_ = 0;
};

}  // namespace services_test
