// A map's state file in a save slot: one MapData as an MS-NRBF message, checked against the
// bounds the map root relies on. What decodes encodes, and the encoding decodes as the same state.
#include "fuzz/round_trip.hpp"
#include "world/maps/map_state_file.hpp"

FUZZ_TARGET(map_state) { fuzz::checkRoundTrip(input, MapStateFile::decode, MapStateFile::encode); }
