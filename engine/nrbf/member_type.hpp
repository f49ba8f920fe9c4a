#pragma once
// How a class record declares one member, or a binary array its elements.
#include <string>

#include "engine/nrbf/types.hpp"

namespace engine::nrbf {

struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
  std::string className;                          // for SystemClass and Class
  std::string library;                            // for Class: the library that holds the class

  static MemberType ofPrimitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static MemberType string() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
  static MemberType object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
  static MemberType objectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}}; }
  static MemberType stringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
  static MemberType primitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }
  static MemberType systemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}}; }
  static MemberType classIn(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
  }

  friend bool operator==(const MemberType&, const MemberType&) = default;
};

}  // namespace engine::nrbf
