#pragma once
// The per-map state file in a save slot: one MapData as an MS-NRBF object graph, the way .NET's
// BinaryFormatter writes it (classes MapData, MonsterData and CollectData without a namespace,
// in the game's library; generic lists of them and of Int32). A file of the older form, with
// only the two record lists, reads with the four id lists absent.
//
// The file is outside input: its size, every list's length and every id are bounded and only
// the three classes and their lists are accepted. A file that breaks these rules is damaged;
// the caller keeps it aside (engine::files::keepAside) and starts the map afresh. Writes are atomic.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "world/maps/map_data.hpp"

class MapStateFile {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr std::size_t kMaxRecords = 20000;  // per list
  static constexpr int kMaxUuid = 1000000;

  struct Loaded {
    enum class Status { Missing, Read, Damaged };
    Status status = Status::Missing;
    std::shared_ptr<MapData> data;  // when Read
    std::string error;              // when Damaged: what is wrong
  };

  // Reads and checks the file.
  static Loaded load(const std::filesystem::path& file);
  // Decodes and checks the bytes of a state file; none (and error set) when they are damaged.
  static std::shared_ptr<MapData> decode(std::span<const std::uint8_t> bytes, std::string& error);
  static std::optional<std::vector<std::uint8_t>> encode(const MapData& data, std::string& error);
  // Writes the file aside and renames it over the old one. False (logged) on failure; the old
  // file is then left as it was.
  static bool save(const std::filesystem::path& file, const MapData& data);
};
