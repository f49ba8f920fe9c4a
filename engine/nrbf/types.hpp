#pragma once
// The tags of the .NET binary serialisation format: record kinds, member kinds, primitive kinds.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a class record declares a member (and a binary array its elements).
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// A primitive that can stand as a value (everything but None, Null and String).
bool isValuePrimitive(PrimitiveType type);
bool isIntegerPrimitive(PrimitiveType type);
bool isSignedPrimitive(PrimitiveType type);

// Bytes of a fixed-size primitive; 0 for Char and Decimal, whose length varies.
int fixedSize(PrimitiveType type);

// Short names as .NET spells them without the namespace: "Int32", "Boolean", "DateTime".
std::string_view primitiveName(PrimitiveType type);
std::optional<PrimitiveType> primitiveFromName(std::string_view name);

std::string_view recordTypeName(RecordType type);
std::string_view binaryArrayTypeName(BinaryArrayType type);

}  // namespace engine::nrbf
