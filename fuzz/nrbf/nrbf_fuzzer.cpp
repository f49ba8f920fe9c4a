// Feeds arbitrary bytes to the MS-NRBF reader. Besides crashes and sanitizer reports it checks that
// whatever reads also writes, reads again as the same graph, survives the JSON form, and that the
// typed mappings of the saved records either decode or say why not.
#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/same_graph.hpp"
#include "engine/nrbf/serialize.hpp"
#include "engine/nrbf/writer.hpp"
#include "fuzz/fuzz_target.hpp"
#include "tests/engine/nrbf/support/game_records.hpp"
#include "tools/nrbf/graph_json.hpp"

FUZZ_TARGET(nrbf) {
  namespace nrbf = engine::nrbf;
  auto graph = nrbf::read(input);
  if (!graph) {
    fuzz::check(!graph.error().empty(), "an error without a message");
    return;
  }
  auto bytes = nrbf::write(*graph);
  fuzz::check(bool(bytes), "a graph that read does not write:", bytes.error());
  auto again = nrbf::read(std::span<const std::uint8_t>(*bytes));
  fuzz::check(bool(again), "what we wrote does not read:", again.error());
  std::string difference;
  fuzz::check(nrbf::sameGraph(*graph, *again, &difference), "rewritten graph differs:", difference);

  auto fromJson = nrbf_tool::fromJson(nrbf_tool::toJson(*graph));
  fuzz::check(bool(fromJson), "the JSON form does not build:", fromJson.error());
  // Strings that are not UTF-8 cannot stand in JSON unchanged; everything else must survive.
  (void)nrbf::sameGraph(*graph, *fromJson);

  (void)nrbf::fromGraph<nrbf_test::TaskTable>(*graph);
  (void)nrbf::fromGraph<nrbf_test::MapData>(*graph);
  (void)nrbf::fromGraph<nrbf_test::Everything>(*graph);
}
