/*
 * Appends the pieces of a stream to one growing byte vector, each call returning the builder so
 * that calls chain in stream order. The record helpers are built from the small writers for bytes,
 * fixed-width values and text. Nothing is checked: ids, counts and record order are up to the
 * caller, which lets a test write any layout it needs.
 */
#pragma once
// Builds MS-NRBF byte streams by hand, record by record, for the reader tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/types.hpp"

namespace nrbf_test {

class StreamBuilder {
 public:
  using RecordType = engine::nrbf::RecordType;
  using BinaryType = engine::nrbf::BinaryType;
  using PrimitiveType = engine::nrbf::PrimitiveType;

  StreamBuilder& u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  template <class T>
  StreamBuilder& raw(T v) {
    // Copies the value in the host's byte order, which matches the little-endian format on
    // little-endian machines.
    const std::size_t at = bytes.size();
    bytes.resize(at + sizeof(T));
    std::memcpy(bytes.data() + at, &v, sizeof(T));
    return *this;
  }
  StreamBuilder& i32(std::int32_t v) { return raw(v); }
  StreamBuilder& record(RecordType type) { return u8(static_cast<std::uint8_t>(type)); }
  StreamBuilder& binary(BinaryType type) { return u8(static_cast<std::uint8_t>(type)); }
  StreamBuilder& primitive(PrimitiveType type) { return u8(static_cast<std::uint8_t>(type)); }
  // The byte length goes first, seven bits at a time from the low end, with the high bit set while
  // more follow: 300 becomes AC 02.
  StreamBuilder& text(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    while (length >= 0x80) {
      u8(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    u8(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }

  // After the root id come header id -1 and format version 1.0.
  StreamBuilder& header(std::int32_t root = 1) { return record(RecordType::SerializedStreamHeader).i32(root).i32(-1).i32(1).i32(0); }
  StreamBuilder& end() { return record(RecordType::MessageEnd); }
  StreamBuilder& library(std::int32_t id, std::string_view name) { return record(RecordType::BinaryLibrary).i32(id).text(name); }
  StreamBuilder& string(std::int32_t id, std::string_view s) { return record(RecordType::BinaryObjectString).i32(id).text(s); }
  StreamBuilder& reference(std::int32_t id) { return record(RecordType::MemberReference).i32(id); }
  StreamBuilder& null() { return record(RecordType::ObjectNull); }
  // ClassWithMembersAndTypes up to its member values; `types` are pairs of binary type and extra info
  // written by the caller through `info`.
  StreamBuilder& classHead(RecordType type, std::int32_t id, std::string_view name, const std::vector<std::string>& members) {
    // Stops after the member names; the caller adds types and library id where the record kind has
    // them.
    record(type).i32(id).text(name).i32(static_cast<std::int32_t>(members.size()));
    for (const auto& m : members) text(m);
    return *this;
  }

  std::vector<std::uint8_t> bytes;
};

}  // namespace nrbf_test
