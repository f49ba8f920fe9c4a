// Cross-checks against .NET's own BinaryFormatter (Debian's Mono): what it writes we must read, and
// what we write it must read back as the same objects. A missing Mono fails these tests.
#include <gtest/gtest.h>

#include <functional>

#include "engine/nrbf/same_graph.hpp"
#include "tests/engine/nrbf/support/game_records.hpp"
#include "tests/engine/nrbf/support/mono.hpp"

namespace {
using namespace nrbf_test;
namespace nrbf = engine::nrbf;

std::string monoOk(const std::vector<std::string>& args) {
  const RunResult run = runMono(args);
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

std::vector<std::uint8_t> monoWrites(const std::string& name, const std::string& dir) {
  const std::string path = dir + "/" + name + ".bin";
  monoOk({"write", name, path});
  return readFile(path);
}

// What Mono makes of a file we wrote, as text.
std::string monoReads(const std::vector<std::uint8_t>& bytes, const std::string& dir) {
  const std::string path = dir + "/ours.bin";
  writeFile(path, bytes);
  return monoOk({"dump", path});
}

struct TypedCase {
  std::string name;     // the C# case Mono writes
  std::string shown;    // the C# case whose text our file must read back as
  std::function<void(const std::vector<std::uint8_t>&)> checkRead;
  std::function<nrbf::Result<std::vector<std::uint8_t>>()> write;
};

template <class T>
TypedCase typedCase(std::string name, std::string shown, T expected) {
  return {std::move(name), std::move(shown),
          [expected](const std::vector<std::uint8_t>& bytes) {
            auto read = nrbf::deserialize<T>(std::span<const std::uint8_t>(bytes));
            ASSERT_TRUE(read) << read.error();
            EXPECT_TRUE(*read == expected);
          },
          [expected] { return nrbf::serialize(expected); }};
}

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class NrbfMonoTyped : public testing::TestWithParam<TypedCase> {};

TEST_P(NrbfMonoTyped, ReadsWhatMonoWritesAndMonoReadsWhatWeWrite) {
  const TypedCase& c = GetParam();
  const std::string dir = scratchDir("typed-" + c.name);
  c.checkRead(monoWrites(c.name, dir));
  auto ours = c.write();
  ASSERT_TRUE(ours) << ours.error();
  EXPECT_EQ(monoReads(*ours, dir), monoOk({"show", c.shown}));
}

INSTANTIATE_TEST_SUITE_P(
    GameShapes, NrbfMonoTyped,
    testing::Values(typedCase("task_table", "task_table", taskTableCase()),
                    typedCase("empty_task_table", "empty_task_table", TaskTable{}),
                    typedCase("large_table", "large_table", largeTaskTable(5000)),
                    typedCase("map_data", "map_data", mapDataCase()),
                    typedCase("empty_map_data", "empty_map_data", MapData{}),
                    typedCase("teammate", "teammate", teammateCase()),
                    // Typed values cannot share objects, so ours reads back as the C# case with copies.
                    typedCase("everything", "everything_copies", everythingCase()),
                    typedCase("int_list", "int_list", List<int>{3, 1, 4, 1, 5}),
                    typedCase("string_root", "string_root", std::string("just a string"))),
    [](const testing::TestParamInfo<TypedCase>& param) { return param.param.name; });

// The generic graph keeps everything, sharing included: a file Mono wrote, read and written again
// by us, reads in Mono as the objects it started from, and our reading of Mono's rewrite is the
// same graph.
class NrbfMonoGraph : public testing::TestWithParam<std::string> {};

TEST_P(NrbfMonoGraph, RewrittenGraphIsTheSameToMono) {
  const std::string name = GetParam();
  const std::string dir = scratchDir("graph-" + name);
  const auto original = monoWrites(name, dir);
  auto graph = nrbf::read(std::span<const std::uint8_t>(original));
  ASSERT_TRUE(graph) << graph.error();
  auto ours = nrbf::write(*graph);
  ASSERT_TRUE(ours) << ours.error();
  EXPECT_EQ(monoReads(*ours, dir), monoOk({"show", name}));

  monoOk({"rewrite", dir + "/ours.bin", dir + "/again.bin"});
  const auto again = readFile(dir + "/again.bin");
  auto reread = nrbf::read(std::span<const std::uint8_t>(again));
  ASSERT_TRUE(reread) << reread.error();
  std::string difference;
  EXPECT_TRUE(nrbf::sameGraph(*graph, *reread, &difference)) << difference;
}

INSTANTIATE_TEST_SUITE_P(MonoCases, NrbfMonoGraph,
                         testing::Values("task_table", "empty_task_table", "map_data", "teammate", "everything",
                                         "string_root", "int_list", "large_table"));

}  // namespace
