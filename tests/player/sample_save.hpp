#pragma once
// A complete player file with every field set to something other than its default, with
// items of every kind and strings that need a two-byte length, for the save-file tests.
#include <cstdint>
#include <string>
#include <vector>

#include "player/player_save_file.hpp"

namespace player_test {

PlayerSaveFile fullSample();
// The bytes the writer makes of a file.
std::vector<uint8_t> bytesOf(const PlayerSaveFile& file);
// The file with the optional blocks from the index'th on (0 = A ... 8 = I) left out.
PlayerSaveFile withBlocksBefore(PlayerSaveFile file, int firstAbsent);

}  // namespace player_test
