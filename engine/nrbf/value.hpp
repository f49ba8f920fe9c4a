#pragma once
// One slot of the record graph: a member of a class or an element of an array.
#include <bit>
#include <cstdint>

#include "engine/nrbf/date_time.hpp"
#include "engine/nrbf/types.hpp"

namespace engine::nrbf {

// Sixteen bytes, no heap: nulls, primitives (bit patterns) and references to graph nodes.
class Value {
 public:
  enum class Kind : std::uint8_t { Null, Primitive, Reference };

  constexpr Value() = default;

  static constexpr Value null() { return {}; }
  static constexpr Value reference(std::uint32_t node) { return Value(Kind::Reference, PrimitiveType::None, node, 0); }
  // The raw form: integers sign- or zero-extended to 64 bits, Single and Double as their IEEE bits,
  // Boolean 0 or 1, Char its UTF-16 code unit, DateTime its 64-bit form, TimeSpan its ticks.
  static constexpr Value primitive(PrimitiveType type, std::uint64_t bits) { return Value(Kind::Primitive, type, 0, bits); }
  // A Decimal keeps its text in the graph's text store (see Graph::addText).
  static constexpr Value decimal(std::uint32_t textOffset, std::uint32_t length) {
    return Value(Kind::Primitive, PrimitiveType::Decimal, textOffset, length);
  }

  static constexpr Value boolean(bool v) { return primitive(PrimitiveType::Boolean, v ? 1 : 0); }
  static constexpr Value byte(std::uint8_t v) { return primitive(PrimitiveType::Byte, v); }
  static constexpr Value sbyte(std::int8_t v) { return signedOf(PrimitiveType::SByte, v); }
  static constexpr Value int16(std::int16_t v) { return signedOf(PrimitiveType::Int16, v); }
  static constexpr Value uint16(std::uint16_t v) { return primitive(PrimitiveType::UInt16, v); }
  static constexpr Value int32(std::int32_t v) { return signedOf(PrimitiveType::Int32, v); }
  static constexpr Value uint32(std::uint32_t v) { return primitive(PrimitiveType::UInt32, v); }
  static constexpr Value int64(std::int64_t v) { return signedOf(PrimitiveType::Int64, v); }
  static constexpr Value uint64(std::uint64_t v) { return primitive(PrimitiveType::UInt64, v); }
  static constexpr Value single(float v) { return primitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)); }
  static constexpr Value float64(double v) { return primitive(PrimitiveType::Double, std::bit_cast<std::uint64_t>(v)); }
  static constexpr Value character(char16_t v) { return primitive(PrimitiveType::Char, v); }
  static constexpr Value dateTime(DateTime v) { return primitive(PrimitiveType::DateTime, v.bits()); }
  static constexpr Value timeSpan(TimeSpan v) { return signedOf(PrimitiveType::TimeSpan, v.ticks); }

  constexpr Kind kind() const { return kind_; }
  constexpr bool isNull() const { return kind_ == Kind::Null; }
  constexpr bool isPrimitive() const { return kind_ == Kind::Primitive; }
  constexpr bool isReference() const { return kind_ == Kind::Reference; }

  constexpr PrimitiveType type() const { return type_; }
  constexpr std::uint64_t bits() const { return bits_; }
  constexpr std::uint32_t node() const { return aux_; }

  constexpr bool asBool() const { return bits_ != 0; }
  constexpr std::int64_t asInt64() const { return static_cast<std::int64_t>(bits_); }
  constexpr std::uint64_t asUInt64() const { return bits_; }
  constexpr float asSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits_)); }
  constexpr double asDouble() const { return std::bit_cast<double>(bits_); }
  constexpr char16_t asChar() const { return static_cast<char16_t>(bits_); }
  constexpr DateTime asDateTime() const { return DateTime::fromBits(bits_); }
  constexpr TimeSpan asTimeSpan() const { return {asInt64()}; }
  constexpr std::uint32_t textOffset() const { return aux_; }
  constexpr std::uint32_t textLength() const { return static_cast<std::uint32_t>(bits_); }

  // Same kind, same primitive type, same bits or node. Decimals compare by text position here;
  // graph comparison (sameGraph) compares their texts.
  friend constexpr bool operator==(const Value&, const Value&) = default;

 private:
  constexpr Value(Kind kind, PrimitiveType type, std::uint32_t aux, std::uint64_t bits)
      : kind_(kind), type_(type), aux_(aux), bits_(bits) {}
  static constexpr Value signedOf(PrimitiveType type, std::int64_t v) {
    return primitive(type, static_cast<std::uint64_t>(v));
  }

  Kind kind_ = Kind::Null;
  PrimitiveType type_ = PrimitiveType::None;
  std::uint32_t aux_ = 0;
  std::uint64_t bits_ = 0;
};

}  // namespace engine::nrbf
