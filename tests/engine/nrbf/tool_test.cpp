// The nrbf command-line tool: dump to JSON and write back, checked against Mono.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/same_graph.hpp"
#include "tests/engine/nrbf/support/mono.hpp"

namespace {
using namespace nrbf_test;

// Test inputs shared with the fuzzing corpus. The tests only read them and put their output in
// scratch directories, so nothing here may write to this path.
const std::string kCorpus = std::string(SOURCE_ROOT) + "/fuzz/nrbf/corpus";

// Each argument is quoted by itself, so a path with spaces still arrives as one argument. Error
// texts can be looked for in `output`, because it holds stdout and stderr together.
RunResult tool(const std::vector<std::string>& args) {
  std::string command = shellQuote(NRBF_TOOL);
  for (const std::string& arg : args) command += " " + shellQuote(arg);
  return runCommand(command);
}

// The redirect is added after the quoting: a quoted ">" would reach the tool as a plain argument.
// The JSON then lands in `out` instead of in the result's `output`.
RunResult toolToFile(const std::vector<std::string>& args, const std::string& out) {
  std::string command = shellQuote(NRBF_TOOL);
  for (const std::string& arg : args) command += " " + shellQuote(arg);
  return runCommand(command + " > " + shellQuote(out));
}

// The parameter is a case name. It must be known to the Mono program for both "write" and "show",
// and it also becomes part of the scratch directory's name.
class NrbfToolMono : public testing::TestWithParam<std::string> {};

// Mono writes a case; dump and write give a file Mono reads back as the same objects.
TEST_P(NrbfToolMono, DumpThenWriteKeepsTheObjects) {
  const std::string name = GetParam();
  const std::string dir = scratchDir("tool-" + name);
  const RunResult made = runMono({"write", name, dir + "/in.bin"});
  // ASSERT rather than EXPECT after each step: the next step reads the file this one makes, so
  // going on would only hide the first failure.
  ASSERT_EQ(made.status, 0) << made.output;
  const RunResult dumped = toolToFile({"dump", dir + "/in.bin"}, dir + "/graph.json");
  ASSERT_EQ(dumped.status, 0) << dumped.output;
  const RunResult written = tool({"write", dir + "/graph.json", dir + "/out.bin"});
  ASSERT_EQ(written.status, 0) << written.output;
  const RunResult back = runMono({"dump", dir + "/out.bin"});
  ASSERT_EQ(back.status, 0) << back.output;
  // The comparison is between two texts printed by Mono, not between in.bin and out.bin, so the
  // tool may lay out its file differently as long as the objects agree.
  EXPECT_EQ(back.output, runMono({"show", name}).output);
}

INSTANTIATE_TEST_SUITE_P(MonoCases, NrbfToolMono,
                         testing::Values("task_table", "empty_task_table", "map_data", "teammate", "everything", "string_root",
                                         "int_list"));

TEST(NrbfTool, DumpShowsNamesLibrariesAndWholeStrings) {
  const RunResult dumped = tool({"dump", kCorpus + "/task_table.bin"});
  ASSERT_EQ(dumped.status, 0) << dumped.output;
  for (const char* expected : {"\"class\": \"TaskData\"", "\"library\": \"Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\"",
                               "\"name\": \"m_tipPosInMap\"", "\"Hunt the wolves\"", "任务：力量", "\"name\": \"value__\"",
                               "System.Collections.Generic.Dictionary`2[[System.Int32, mscorlib"}) {
    // EXPECT lets the loop go on, so one run reports all the missing texts.
    EXPECT_NE(dumped.output.find(expected), std::string::npos) << expected;
  }
}

// Cycles and chains deeper than the JSON nests come back through "$ref" and "objects".
TEST(NrbfTool, CyclesAndDeepChainsRoundTrip) {
  // One directory serves all four files: g.json and out.bin are overwritten in each round, after
  // the previous round has finished comparing them.
  const std::string dir = scratchDir("tool-graphs");
  for (const char* file : {"cycle.bin", "nested.bin", "arrays.bin", "everything.bin"}) {
    const std::string in = kCorpus + "/" + file;
    ASSERT_EQ(toolToFile({"dump", in}, dir + "/g.json").status, 0) << file;
    const RunResult written = tool({"write", dir + "/g.json", dir + "/out.bin"});
    ASSERT_EQ(written.status, 0) << file << written.output;
    // The vector from readFile is gone at the end of this statement, so the graph must not keep
    // views into the file's bytes.
    auto a = engine::nrbf::read(std::span<const std::uint8_t>(readFile(in)));
    auto b = engine::nrbf::read(std::span<const std::uint8_t>(readFile(dir + "/out.bin")));
    ASSERT_TRUE(a && b) << file << a.error() << b.error();
    std::string difference;
    // Compared as graphs, since a correct rewrite may number or order its objects differently;
    // `difference` tells where they part.
    EXPECT_TRUE(engine::nrbf::sameGraph(*a, *b, &difference)) << file << ": " << difference;
  }
}

struct ToolError {
  const char* name;
  std::string json;  // written to in.json; empty: no such file
  const char* error;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// struct.
void PrintTo(const ToolError& c, std::ostream* out) { *out << c.name; }

class NrbfToolErrors : public testing::TestWithParam<ToolError> {};

TEST_P(NrbfToolErrors, WriteFailsWithAMessage) {
  // All cases use the same directory name and rely on getting it fresh: a leftover in.json would
  // break MissingFile, and a leftover out.bin would break the checks at the end.
  const std::string dir = scratchDir("tool-errors");
  if (!GetParam().json.empty()) writeFile(dir + "/in.json", std::vector<std::uint8_t>(GetParam().json.begin(), GetParam().json.end()));
  const RunResult run = tool({"write", dir + "/in.json", dir + "/out.bin"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(GetParam().error), std::string::npos) << run.output;
  // A failed write leaves neither the target nor its ".partial" file behind.
  EXPECT_FALSE(std::filesystem::exists(dir + "/out.bin"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/out.bin.partial"));
}

// The cases go from an absent file through broken JSON to well-formed JSON that describes an
// impossible graph. In OutOfRange, 300 is above the Byte maximum of 255; in DanglingRef, the only
// defined id is 1; in DuplicateId, the inner object repeats its array's id 1.
INSTANTIATE_TEST_SUITE_P(
    BadJson, NrbfToolErrors,
    testing::Values(ToolError{"MissingFile", "", "cannot read"}, ToolError{"NotJson", "{root:", "not valid JSON"},
                    ToolError{"NoRoot", "{}", "missing \"root\""},
                    ToolError{"UnknownType",
                              R"({"root": {"$id": 1, "class": "C", "members": [{"name": "a", "type": "Int33", "value": 1}]}})",
                              "object 1: unknown type \"Int33\""},
                    ToolError{"OutOfRange",
                              R"({"root": {"$id": 1, "class": "C", "members": [{"name": "a", "type": "Byte", "value": 300}]}})",
                              "integer 300 out of range"},
                    ToolError{"DanglingRef",
                              R"({"root": {"$id": 1, "class": "C", "members": [{"name": "a", "type": "Object", "value": {"$ref": 9}}]}})",
                              "reference 9 to an object that is not defined"},
                    ToolError{"DuplicateId",
                              R"({"root": {"$id": 1, "array": "SingleObject", "element": "Object", "values": [{"$id": 1, "class": "C", "members": []}]}})",
                              "defined twice"},
                    ToolError{"BareNumberInObjectSlot",
                              R"({"root": {"$id": 1, "array": "SingleObject", "element": "Object", "values": [5]}})",
                              "needs a primitive type"},
                    ToolError{"NullInPrimitiveMember",
                              R"({"root": {"$id": 1, "class": "C", "members": [{"name": "a", "type": "Int32", "value": null}]}})",
                              "member a of C is declared Int32"}),
    [](const testing::TestParamInfo<ToolError>& param) { return std::string(param.param.name); });

TEST(NrbfTool, DumpOfABadFileFailsWithAMessage) {
  const std::string dir = scratchDir("tool-bad");
  // The data stops before the reader has all it needs, which gives the error expected below.
  writeFile(dir + "/bad.bin", {0, 1, 0, 0, 0, 0xFF});
  const RunResult run = tool({"dump", dir + "/bad.bin"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("unexpected end of data"), std::string::npos) << run.output;
  // An unknown command exits with 2, which tells wrong usage apart from a known command that
  // failed with 1.
  EXPECT_EQ(tool({"frobnicate"}).status, 2);
}

}  // namespace
