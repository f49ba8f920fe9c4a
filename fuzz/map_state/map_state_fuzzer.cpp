// A map's state file in a save slot: one MapData as an MS-NRBF message, checked against the
// bounds the map root relies on. What decodes encodes, and the encoding decodes as the same state.
#include "fuzz/fuzz_target.hpp"
#include "world/maps/map_state_file.hpp"

FUZZ_TARGET(map_state) {
  std::string error;
  const std::shared_ptr<MapData> state = MapStateFile::decode(input, error);
  if (!state) {
    fuzz::check(!error.empty(), "a refused state without a reason");
    return;
  }
  const auto bytes = MapStateFile::encode(*state, error);
  fuzz::check(bytes.has_value(), "a state that decodes does not encode:", error);
  const std::shared_ptr<MapData> again = MapStateFile::decode(*bytes, error);
  fuzz::check(again != nullptr, "the encoded state does not decode:", error);
  const auto rewritten = MapStateFile::encode(*again, error);
  fuzz::check(rewritten == bytes, "the encoded state decodes otherwise");
}
