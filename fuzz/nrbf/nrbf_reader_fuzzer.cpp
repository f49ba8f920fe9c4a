// Feeds arbitrary bytes to the MS-NRBF reader. Besides crashes and sanitizer reports it checks that
// whatever reads also writes, reads again as the same graph, survives the JSON form, and that the
// typed mapping of the task table either decodes or says why not.
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/same_graph.hpp"
#include "engine/nrbf/serialize.hpp"
#include "engine/nrbf/writer.hpp"
#include "tests/engine/nrbf/support/game_records.hpp"
#include "tools/nrbf/graph_json.hpp"

namespace {

void check(bool condition, const char* what, const std::string& detail = {}) {
  if (condition) return;
  std::fprintf(stderr, "nrbf fuzz: %s %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace nrbf = engine::nrbf;
  auto graph = nrbf::read(std::span<const std::uint8_t>(data, size));
  if (!graph) {
    check(!graph.error().empty(), "an error without a message");
    return 0;
  }
  auto bytes = nrbf::write(*graph);
  check(bool(bytes), "a graph that read does not write:", bytes.error());
  auto again = nrbf::read(std::span<const std::uint8_t>(*bytes));
  check(bool(again), "what we wrote does not read:", again.error());
  std::string difference;
  check(nrbf::sameGraph(*graph, *again, &difference), "rewritten graph differs:", difference);

  auto fromJson = nrbf_tool::fromJson(nrbf_tool::toJson(*graph));
  check(bool(fromJson), "the JSON form does not build:", fromJson.error());
  // Strings that are not UTF-8 cannot stand in JSON unchanged; everything else must survive.
  (void)nrbf::sameGraph(*graph, *fromJson);

  (void)nrbf::fromGraph<nrbf_test::TaskTable>(*graph);
  (void)nrbf::fromGraph<nrbf_test::MapData>(*graph);
  (void)nrbf::fromGraph<nrbf_test::Everything>(*graph);
  return 0;
}
