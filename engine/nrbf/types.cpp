/*
 * Answers questions about primitive types and turns the format's enum values into names. One
 * constant table holds the name and width of each primitive, and the size, name and reverse-name
 * lookups scan it, so they know a primitive only once it has a row there. The integer and
 * signedness tests keep their own lists, as do the record and array names. An unknown value gives
 * false, 0, a placeholder name or an empty optional rather than an exception.
 */
#include "engine/nrbf/types.hpp"

#include <array>

namespace engine::nrbf {
namespace {

struct PrimitiveRow {
  PrimitiveType type;
  std::string_view name;
  // Bytes in the stream, or 0 where the width varies: the writer emits a Char as one to three
  // UTF-8 bytes and a Decimal as length-prefixed text.
  int size;
};

constexpr std::array<PrimitiveRow, 16> kPrimitives{{
    {PrimitiveType::Boolean, "Boolean", 1},
    {PrimitiveType::Byte, "Byte", 1},
    {PrimitiveType::Char, "Char", 0},
    {PrimitiveType::Decimal, "Decimal", 0},
    {PrimitiveType::Double, "Double", 8},
    {PrimitiveType::Int16, "Int16", 2},
    {PrimitiveType::Int32, "Int32", 4},
    {PrimitiveType::Int64, "Int64", 8},
    {PrimitiveType::SByte, "SByte", 1},
    {PrimitiveType::Single, "Single", 4},
    {PrimitiveType::TimeSpan, "TimeSpan", 8},
    {PrimitiveType::DateTime, "DateTime", 8},
    {PrimitiveType::UInt16, "UInt16", 2},
    {PrimitiveType::UInt32, "UInt32", 4},
    {PrimitiveType::UInt64, "UInt64", 8},
    {PrimitiveType::String, "String", 0},
}};

// The result points into the constant table and stays valid; null means no row matched, as for
// PrimitiveType::None.
const PrimitiveRow* findRow(PrimitiveType type) {
  for (const auto& row : kPrimitives) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

// String has a row for its name but is refused here, since strings travel as objects with their
// own records. The writer uses this test to reject invalid member types.
bool isValuePrimitive(PrimitiveType type) {
  return type != PrimitiveType::String && findRow(type) != nullptr;
}

// TimeSpan and DateTime are eight bytes wide but do not count as integers, and neither do Char and
// Boolean.
bool isIntegerPrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
      return true;
    default:
      return false;
  }
}

bool isSignedPrimitive(PrimitiveType type) {
  return type == PrimitiveType::SByte || type == PrimitiveType::Int16 || type == PrimitiveType::Int32 ||
         type == PrimitiveType::Int64;
}

// A result of 0 means either a varying width or an unknown type; isValuePrimitive tells them
// apart, being true for Decimal and false for None.
int fixedSize(PrimitiveType type) {
  const PrimitiveRow* row = findRow(type);
  return row ? row->size : 0;
}

std::string_view primitiveName(PrimitiveType type) {
  const PrimitiveRow* row = findRow(type);
  return row ? row->name : std::string_view("?");
}

// The match is exact and case-sensitive: "Int32" is found, "int32" and "System.Int32" are not.
std::optional<PrimitiveType> primitiveFromName(std::string_view name) {
  for (const auto& row : kPrimitives) {
    if (row.name == name) return row.type;
  }
  return std::nullopt;
}

std::string_view recordTypeName(RecordType type) {
  switch (type) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  // Reached when a number cast to RecordType matches no enumerator, so the result can always be
  // printed.
  return "unknown";
}

std::string_view binaryArrayTypeName(BinaryArrayType type) {
  switch (type) {
    case BinaryArrayType::Single: return "Single";
    case BinaryArrayType::Jagged: return "Jagged";
    case BinaryArrayType::Rectangular: return "Rectangular";
    case BinaryArrayType::SingleOffset: return "SingleOffset";
    case BinaryArrayType::JaggedOffset: return "JaggedOffset";
    case BinaryArrayType::RectangularOffset: return "RectangularOffset";
  }
  return "unknown";
}

}  // namespace engine::nrbf
