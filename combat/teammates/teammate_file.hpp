#pragma once
// The companion file: one per recruited companion in the save slot, named after the last part
// of its template's path ("Prefabs/teammates/Brawler" keeps "Brawler.dat"), holding exactly one
// TeammateSerizlizaData in .NET's binary format. Reading checks every byte it is given: a file
// that is not such a record, or holds values the game never writes, is damaged, never half
// used. Writing goes aside first and then replaces the file in one rename.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combat/teammates/teammate_serizliza_data.hpp"

class TeammateFile {
 public:
  // Far above the ~250 bytes a record takes; a larger file is not one of ours.
  static constexpr std::size_t kMaxFileBytes = 4096;

  struct Loaded {
    enum class Status { Missing, Read, Damaged };
    Status status = Status::Missing;
    TeammateSerizlizaData record;
    std::string error;  // why it is damaged
  };

  // The file name a template path gives: its part after the last "/" (the whole path without
  // one) and ".dat". Empty when that part cannot name a file of its own in the slot directory:
  // empty, "." or "..", or holding a backslash, a colon or a control character.
  static std::string fileName(std::string_view prefabName);

  static Loaded load(const std::filesystem::path& file);
  // False (and logged) when the record cannot be encoded or the file cannot be written; the
  // previous file then stays as it was.
  static bool save(const std::filesystem::path& file, const TeammateSerizlizaData& record);

  // The bytes of a file, and back; decode says what is wrong in `error`.
  static std::optional<TeammateSerizlizaData> decode(std::span<const std::uint8_t> bytes, std::string& error);
  static std::optional<std::vector<std::uint8_t>> encode(const TeammateSerizlizaData& record, std::string& error);
};
