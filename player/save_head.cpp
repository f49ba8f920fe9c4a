/*
 * Reads the first field or two of a player file, trying the second only when the first came
 * through.
 */
#include "player/save_head.hpp"

#include "framework/services/binary_file_reader.hpp"
#include "framework/services/file_utils.hpp"

SaveHead SaveHead::read(BinaryFileReader& reader) {
  SaveHead head;
  head.saveTime = reader.readString();
  head.readable = !reader.failed();
  if (head.readable && reader.hasMore()) {
    const int32_t day = reader.readInt32();
    // A day count cut short leaves day empty and the head still readable.
    if (!reader.failed()) head.day = day;
  }
  return head;
}

SaveHead SaveHead::readFile(const std::string& file) {
  std::optional<BinaryFileReader> reader = FileUtils::getFileStream(file);
  return reader ? read(*reader) : SaveHead{};
}
