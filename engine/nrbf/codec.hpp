#pragma once
// Codec<T> maps a C++ type to what .NET's serialiser writes for the matching .NET type. Each codec
// gives:
//   static MemberType memberType();      how a class record declares a member of this type
//   static std::string typeName();       the .NET type name ("System.Int32", "TaskData", "M[]")
//   static std::string assembly();       the library that holds it (kSystemLibrary, kGameLibrary)
//   static Value encode(Encoder&, const T&);
//   static void decode(Decoder&, const Value&, T&);   throws Failure with a message
// This header covers primitives, DateTime, TimeSpan, Decimal and std::string; record.hpp covers
// game classes and enums, collections.hpp arrays, List<T>, dictionaries, optionals and variants.
// Specialise Codec for any other type.
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/nrbf/date_time.hpp"
#include "engine/nrbf/decoder.hpp"
#include "engine/nrbf/dotnet_names.hpp"
#include "engine/nrbf/encoder.hpp"
#include "engine/nrbf/member_type.hpp"

namespace engine::nrbf {

template <class T, class Enable = void>
struct Codec;

template <class T>
concept Encodable = requires { Codec<T>::memberType(); };

template <class T>
std::string qualifiedName() {
  return qualifiedName(Codec<T>::typeName(), Codec<T>::assembly());
}

// Codecs of the system library's types share these two.
struct SystemType {
  static std::string assembly() { return std::string(kSystemLibrary); }
};

template <PrimitiveType P>
struct PrimitiveCodecBase : SystemType {
  static MemberType memberType() { return MemberType::ofPrimitive(P); }
  static std::string typeName() { return "System." + std::string(primitiveName(P)); }
};

template <class T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                       !std::same_as<T, wchar_t>;

template <class T>
constexpr PrimitiveType integerPrimitive() {
  constexpr bool s = std::is_signed_v<T>;
  if constexpr (sizeof(T) == 1) return s ? PrimitiveType::SByte : PrimitiveType::Byte;
  if constexpr (sizeof(T) == 2) return s ? PrimitiveType::Int16 : PrimitiveType::UInt16;
  if constexpr (sizeof(T) == 4) return s ? PrimitiveType::Int32 : PrimitiveType::UInt32;
  if constexpr (sizeof(T) == 8) return s ? PrimitiveType::Int64 : PrimitiveType::UInt64;
}

// Integers read back from any integer primitive whose value fits.
template <PlainInteger T>
struct Codec<T> : PrimitiveCodecBase<integerPrimitive<T>()> {
  static Value encode(Encoder&, const T& v) {
    if constexpr (std::is_signed_v<T>) {
      return Value::primitive(integerPrimitive<T>(), static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    } else {
      return Value::primitive(integerPrimitive<T>(), static_cast<std::uint64_t>(v));
    }
  }
  static void decode(Decoder& d, const Value& v, T& out) {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<T>(d.integer(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      out = static_cast<T>(d.unsignedInteger(v, std::numeric_limits<T>::max()));
    }
  }
};

template <>
struct Codec<bool> : PrimitiveCodecBase<PrimitiveType::Boolean> {
  static Value encode(Encoder&, const bool& v) { return Value::boolean(v); }
  static void decode(Decoder& d, const Value& v, bool& out) { out = d.primitive(v, PrimitiveType::Boolean).asBool(); }
};

template <>
struct Codec<char16_t> : PrimitiveCodecBase<PrimitiveType::Char> {
  static Value encode(Encoder&, const char16_t& v) { return Value::character(v); }
  static void decode(Decoder& d, const Value& v, char16_t& out) { out = d.primitive(v, PrimitiveType::Char).asChar(); }
};

template <>
struct Codec<float> : PrimitiveCodecBase<PrimitiveType::Single> {
  static Value encode(Encoder&, const float& v) { return Value::single(v); }
  static void decode(Decoder& d, const Value& v, float& out) { out = d.primitive(v, PrimitiveType::Single).asSingle(); }
};

// A double member also takes a stored Single (widening loses nothing).
template <>
struct Codec<double> : PrimitiveCodecBase<PrimitiveType::Double> {
  static Value encode(Encoder&, const double& v) { return Value::float64(v); }
  static void decode(Decoder& d, const Value& v, double& out) {
    if (v.isPrimitive() && v.type() == PrimitiveType::Single) {
      out = v.asSingle();
      return;
    }
    out = d.primitive(v, PrimitiveType::Double).asDouble();
  }
};

template <>
struct Codec<DateTime> : PrimitiveCodecBase<PrimitiveType::DateTime> {
  static Value encode(Encoder&, const DateTime& v) { return Value::dateTime(v); }
  static void decode(Decoder& d, const Value& v, DateTime& out) { out = d.primitive(v, PrimitiveType::DateTime).asDateTime(); }
};

template <>
struct Codec<TimeSpan> : PrimitiveCodecBase<PrimitiveType::TimeSpan> {
  static Value encode(Encoder&, const TimeSpan& v) { return Value::timeSpan(v); }
  static void decode(Decoder& d, const Value& v, TimeSpan& out) { out = d.primitive(v, PrimitiveType::TimeSpan).asTimeSpan(); }
};

template <>
struct Codec<Decimal> : PrimitiveCodecBase<PrimitiveType::Decimal> {
  static Value encode(Encoder& e, const Decimal& v) {
    if (!isDecimalText(v.text)) throw Failure("Decimal value \"" + v.text + "\" is not a number");
    return e.graph().decimal(v.text);
  }
  static void decode(Decoder& d, const Value& v, Decimal& out) {
    out.text = d.graph().decimalText(d.primitive(v, PrimitiveType::Decimal));
  }
};

// A null string reads back as empty; use std::optional<std::string> where null must survive.
template <>
struct Codec<std::string> : SystemType {
  static MemberType memberType() { return MemberType::string(); }
  static std::string typeName() { return "System.String"; }
  static Value encode(Encoder& e, const std::string& v) { return e.string(v); }
  static void decode(Decoder& d, const Value& v, std::string& out) {
    if (v.isNull()) {
      out.clear();
      return;
    }
    if (!d.graph().isString(v)) d.fail("expected a string, found " + d.describe(v));
    out = d.graph().string(v.node());
  }
};

}  // namespace engine::nrbf
