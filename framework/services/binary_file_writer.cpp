/*
 * Gathers the values in memory and hands the whole buffer to writeAtomic on close.
 */
#include "framework/services/binary_file_writer.hpp"

#include <bit>

#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"

BinaryFileWriter::BinaryFileWriter(BinaryFileWriter&& other) noexcept
    : target_(std::move(other.target_)), bytes_(std::move(other.bytes_)), done_(other.done_) {
  // The emptied source counts as done, so its destructor gives no warning and its close() writes
  // nothing.
  other.done_ = true;
}

BinaryFileWriter::~BinaryFileWriter() {
  if (!done_) engine::log::warning("file ", target_.string(), " was not closed; nothing written");
}

void BinaryFileWriter::writeFloat(float value) { writeLittleEndian(std::bit_cast<uint32_t>(value), 4); }

void BinaryFileWriter::writeString(std::string_view value) {
  uint64_t length = value.size();
  // Seven bits a byte, lowest first, the high bit marking that more follow: 300 becomes 0xAC 0x02.
  while (length >= 0x80) {
    writeByte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  writeByte(static_cast<uint8_t>(length));
  bytes_.append(value);
}

bool BinaryFileWriter::close() {
  if (done_) return false;
  // Set before the write, so a failed close is not retried: a second call returns false.
  done_ = true;
  return engine::files::writeAtomic(target_, bytes_);
}

void BinaryFileWriter::discard() { done_ = true; }

void BinaryFileWriter::writeLittleEndian(uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) writeByte(static_cast<uint8_t>(value >> (8 * i)));
}
