#pragma once
// Reads the raw little-endian values of a save file (see BinaryFileWriter) from its bytes. A
// file can be cut short or damaged, so reading past its end never fails hard: the value reads as
// 0, false or "", and failed() tells the caller to treat the file as unusable.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class BinaryFileReader {
 public:
  explicit BinaryFileReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  uint8_t readByte();
  // Up to count bytes (fewer, and failed, when the file ends first).
  std::vector<uint8_t> readBytes(size_t count);
  // Any non-zero byte reads as true.
  bool readBool() { return readByte() != 0; }
  int32_t readInt32() { return static_cast<int32_t>(readLittleEndian(4)); }
  int64_t readInt64() { return static_cast<int64_t>(readLittleEndian(8)); }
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
  uint64_t readLittleEndian(int bytes);
  bool take(size_t count);
  void fail();

  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  bool failed_ = false;
};
