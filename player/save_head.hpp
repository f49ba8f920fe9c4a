#pragma once
// What the save-slot screen shows of a player file: the save time and, when the file goes on,
// the day count. It reads only the head, so a slot whose later fields are damaged still shows
// when it was saved; a file too short for its save time (a write cut off before saves were
// atomic) is shown as damaged.
#include <cstdint>
#include <optional>
#include <string>

class BinaryFileReader;

struct SaveHead {
  bool readable = false;
  std::string saveTime;
  std::optional<int32_t> day;

  // The head of the file in the reader (from its current position).
  static SaveHead read(BinaryFileReader& reader);
  // The head of the file; not readable when the file cannot be read.
  static SaveHead readFile(const std::string& file);
};
