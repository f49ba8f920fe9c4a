#pragma once
// Checks on what a save file claims before anything is made from it: a damaged or hostile file
// must not make the reader allocate more than the file could hold.
#include <cstddef>
#include <cstdint>

class BinaryFileReader;

namespace save_reading {

// Marks the reader failed; every later value reads as 0.
void markFailed(BinaryFileReader& reader);
// A list length read from the file, each element taking at least minBytes bytes. A negative
// length, or one the rest of the file cannot hold, marks the reader failed and reads as 0.
int32_t readCount(BinaryFileReader& reader, size_t minBytes);

}  // namespace save_reading
