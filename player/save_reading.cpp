/*
 * Bounds a list length by the bytes the reader has left.
 */
#include "player/save_reading.hpp"

#include "framework/services/binary_file_reader.hpp"

namespace save_reading {

// Asking for one byte more than is left makes the reader fail.
void markFailed(BinaryFileReader& reader) { reader.readBytes(reader.length() - reader.position() + 1); }

int32_t readCount(BinaryFileReader& reader, size_t minBytes) {
  const int32_t n = reader.readInt32();
  if (reader.failed()) return 0;
  const size_t left = reader.length() - reader.position();
  // The division rounds down: 25 bytes left at 12 each allow 2 elements.
  if (n < 0 || (minBytes > 0 && static_cast<size_t>(n) > left / minBytes)) {
    markFailed(reader);
    return 0;
  }
  return n;
}

}  // namespace save_reading
