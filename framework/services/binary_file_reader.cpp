#include "framework/services/binary_file_reader.hpp"

#include <bit>

std::vector<uint8_t> BinaryFileReader::readBytes(size_t count) {
  size_t available = std::min(count, bytes_.size() - position_);
  std::vector<uint8_t> out(bytes_.begin() + std::ptrdiff_t(position_), bytes_.begin() + std::ptrdiff_t(position_ + available));
  position_ += available;
  if (available < count) fail();
  return out;
}

float BinaryFileReader::readFloat() { return std::bit_cast<float>(readLittleEndian<uint32_t>()); }

std::string BinaryFileReader::readString() {
  // The length: 7 bits a byte, lowest group first, at most five bytes for a 32-bit count.
  uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift > 28) {
      fail();
      return {};
    }
    const uint8_t* b = take(1);
    if (!b) return {};
    length |= uint64_t(*b & 0x7F) << shift;
    if ((*b & 0x80) == 0) break;
  }
  if (length > 0x7FFFFFFF) {
    fail();
    return {};
  }
  const uint8_t* text = take(size_t(length));
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), size_t(length));
}

void BinaryFileReader::fail() {
  // Nothing after a damaged value can be trusted: the rest of the file reads as ended.
  failed_ = true;
  position_ = bytes_.size();
}
