#pragma once
// The player file as JSON, one key per field named as the player record names it, in file
// order. A header-only file has only "saveTime"; an optional block is there with all its keys
// or not at all. Strings that are not UTF-8 appear as {"bytes": "<hex>"}, so every file has a
// JSON form that writes back to the same bytes.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "player/player_save_file.hpp"

namespace save_file_json {

using Json = nlohmann::ordered_json;

// A JSON document that is not a player file; the message names the key.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json toJson(const PlayerSaveFile& file);
PlayerSaveFile fromJson(const Json& json);

}  // namespace save_file_json
