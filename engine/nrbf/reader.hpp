#pragma once
// Reads one MS-NRBF message (what .NET's BinaryFormatter writes) into a Graph.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/result.hpp"

namespace engine::nrbf {

struct ReadLimits {
  // Records nested inside records (structs inside structs); .NET itself nests only value types.
  int maxDepth = 256;
  // Arrays may hold runs of nulls that cost a few bytes for any length (a List<T> emptied by Clear
  // keeps its capacity). Beyond the input's own size, this many null slots may be spent in all.
  std::size_t extraNullSlots = std::size_t{1} << 20;
  // Bytes after the message's end are an error, for files that hold the message and nothing else.
  bool wholeInput = false;
};

// Never throws: a truncated, corrupt or hostile stream gives an error that says what is wrong and at
// which byte. Memory use stays proportional to the input (plus the null allowance above).
Result<Graph> read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});
Result<Graph> read(std::string_view bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
