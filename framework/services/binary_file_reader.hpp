#pragma once
// Reads the raw little-endian values of a save file (see BinaryFileWriter) from its bytes. A
// file can be cut short or damaged, so reading past its end never fails hard: the value reads as
// 0, false or "", and failed() tells the caller to treat the file as unusable.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

class BinaryFileReader {
 public:
  explicit BinaryFileReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  uint8_t readByte() { return readLittleEndian<uint8_t>(); }
  // Up to count bytes (fewer, and failed, when the file ends first).
  std::vector<uint8_t> readBytes(size_t count);
  // Any non-zero byte reads as true.
  bool readBool() { return readByte() != 0; }
  int32_t readInt32() { return static_cast<int32_t>(readLittleEndian<uint32_t>()); }
  int64_t readInt64() { return static_cast<int64_t>(readLittleEndian<uint64_t>()); }
  // N int32 in a row, checked against the end once; all 0 (and failed) when the file ends first.
  template <size_t N>
  std::array<int32_t, N> readInt32s() {
    std::array<int32_t, N> values{};
    if (const uint8_t* at = take(4 * N))
      for (size_t i = 0; i < N; ++i) values[i] = static_cast<int32_t>(fromLittleEndian<uint32_t>(at + 4 * i));
    return values;
  }
  float readFloat();
  std::string readString();

  size_t position() const { return position_; }
  size_t length() const { return bytes_.size(); }
  // Data remains to be read.
  bool hasMore() const { return position_ < bytes_.size(); }
  // A read went past the end or met a malformed value.
  bool failed() const { return failed_; }
  std::span<const uint8_t> bytes() const { return bytes_; }

 private:
  // Inline: a save file is mostly whole numbers.
  template <class Unsigned>
  Unsigned readLittleEndian() {
    const uint8_t* at = take(sizeof(Unsigned));
    return at ? fromLittleEndian<Unsigned>(at) : 0;
  }
  // The next count bytes, or null (and failed) when fewer remain.
  const uint8_t* take(size_t count) {
    if (count > bytes_.size() - position_) {
      fail();
      return nullptr;
    }
    const uint8_t* at = bytes_.data() + position_;
    position_ += count;
    return at;
  }
  template <class Unsigned>
  static Unsigned fromLittleEndian(const uint8_t* at) {
    static_assert(std::is_unsigned_v<Unsigned>);
    Unsigned value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, at, sizeof value);
    } else {
      for (size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<Unsigned>(Unsigned(at[i]) << (8 * i));
    }
    return value;
  }
  void fail();

  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  bool failed_ = false;
};
