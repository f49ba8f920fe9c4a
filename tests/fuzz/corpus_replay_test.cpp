// Every file of every fuzz target's seed corpus (fuzz/<name>/corpus) fed through the target's
// entry, in the plain build: the inputs that once showed a fault stay fixed, and a reader that
// changes is checked against the same inputs the fuzzer starts from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/resources.hpp"
#include "fuzz/fuzz_target.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(SOURCE_ROOT) / "fuzz";

std::vector<fs::path> corpusOf(const fuzz::Target& target) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kFuzzDir / target.name / "corpus", ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzCorpus : public testing::TestWithParam<fuzz::Target> {};

}  // namespace

namespace fuzz {
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace fuzz

namespace {

TEST_P(FuzzCorpus, EveryFileReplaysCleanly) {
  const auto files = corpusOf(GetParam());
  ASSERT_GE(files.size(), 3u) << "a seed corpus of a few files belongs beside every target";
  for (const fs::path& file : files) {
    auto bytes = engine::resources::readBinaryFile(file);
    ASSERT_TRUE(bytes) << file;
    fuzz::currentInput() = file.string();
    GetParam().entry(fuzz::Input(bytes->data(), bytes->size()));
  }
  fuzz::currentInput().clear();
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(fuzz::targets()),
                         [](const testing::TestParamInfo<fuzz::Target>& target) { return std::string(target.param.name); });

// Each target folder's entry is registered here under the folder's name, and the sanitizer
// build makes a program of it: a new target cannot be left out of either.
TEST(FuzzTargets, EveryFolderIsReplayedAndFuzzed) {
  std::set<std::string> registered;
  for (const fuzz::Target& t : fuzz::targets()) registered.insert(t.name);
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(kFuzzDir))
    if (fs::exists(entry.path() / (entry.path().filename().string() + "_fuzzer.cpp")))
      folders.insert(entry.path().filename().string());
  EXPECT_EQ(registered, folders);
  const std::string build = engine::resources::readFile(kFuzzDir / "CMakeLists.txt").value_or("");
  for (const std::string& name : folders)
    EXPECT_NE(build.find("fuzz_target(" + name + " "), std::string::npos) << name << " is not built for fuzzing";
}

}  // namespace
