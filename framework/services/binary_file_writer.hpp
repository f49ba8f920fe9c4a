#pragma once
// Raw little-endian values for a save file, the way the game's files lay them out: int32, int64,
// bool as one byte, float as IEEE single, strings as a 7-bit encoded byte length and UTF-8.
// Nothing reaches the disk until close(), which replaces the file in one step; a writer dropped
// without close() leaves the old file as it was.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class BinaryFileWriter {
 public:
  explicit BinaryFileWriter(std::filesystem::path target) : target_(std::move(target)) {}
  BinaryFileWriter(BinaryFileWriter&& other) noexcept;
  BinaryFileWriter& operator=(BinaryFileWriter&&) = delete;
  ~BinaryFileWriter();

  void writeByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void writeBytes(std::span<const uint8_t> bytes) { bytes_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }
  void writeBool(bool value) { writeByte(value ? 1 : 0); }
  void writeInt32(int32_t value) { writeLittleEndian(static_cast<uint32_t>(value), 4); }
  void writeInt64(int64_t value) { writeLittleEndian(static_cast<uint64_t>(value), 8); }
  void writeFloat(float value);
  void writeString(std::string_view value);

  // Bytes written so far.
  size_t length() const { return bytes_.size(); }
  std::span<const uint8_t> bytes() const { return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()}; }
  // Writes the file (atomically). False, logged, when it could not; the old file then stays.
  bool close();
  // Nothing is written (the old file stays); the writer is done.
  void discard();
  const std::filesystem::path& path() const { return target_; }

 private:
  void writeLittleEndian(uint64_t value, int bytes);

  std::filesystem::path target_;
  std::string bytes_;
  bool done_ = false;
};
