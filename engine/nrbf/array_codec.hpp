/*
 * Maps a vector to an array node in the graph and back, leaving the elements to Codec<T>. encode()
 * takes the record form from shape(), adds the node and then fills its value slots. decode() finds
 * the node and hands it to decodeElements(), which can also read just the leading part. A vector
 * of vectors works by recursion, since the inner vector has this same codec.
 */
#pragma once
// std::vector<T> as the .NET array T[] in the typed mapping.
#include <string>
#include <vector>

#include "engine/nrbf/codec.hpp"

namespace engine::nrbf {

inline std::int32_t checkedLength(std::size_t size) {
  // Lengths are signed 32-bit, so 2147483647 elements is the most that passes.
  if (size > 0x7FFFFFFFu) throw Failure("array too long for the format");
  return static_cast<std::int32_t>(size);
}

template <class T>
struct Codec<std::vector<T>> {
  static std::string typeName() { return Codec<T>::typeName() + "[]"; }
  static std::string assembly() { return Codec<T>::assembly(); }

  // Primitive, string and object elements have array member types of their own; other arrays are
  // declared by class name. For a vector of vectors of std::int32_t the element is itself an
  // array, so the member becomes the system class "System.Int32[][]".
  static MemberType memberType() {
    const MemberType element = Codec<T>::memberType();
    switch (element.binary) {
      case BinaryType::Primitive: return MemberType::primitiveArray(element.primitive);
      case BinaryType::String: return MemberType::stringArray();
      case BinaryType::Object: return MemberType::objectArray();
      default: break;
    }
    if (assembly() == kSystemLibrary) return MemberType::systemClass(typeName());
    return MemberType::classIn(typeName(), assembly());
  }

  struct Shape {
    MemberType element;
    ArrayForm form = ArrayForm::Binary;
    BinaryArrayType arrayType = BinaryArrayType::Single;
  };

  // Worked out once per element type: which array record .NET writes for it.
  static const Shape& shape() {
    static const Shape cached = [] {
      // Elements other than primitives, strings and objects keep the default Binary form, the only
      // one here that needs arrayType to tell single from jagged.
      Shape s{Codec<T>::memberType()};
      if (s.element.binary == BinaryType::Primitive) s.form = ArrayForm::SinglePrimitive;
      if (s.element.binary == BinaryType::String) s.form = ArrayForm::SingleString;
      if (s.element.binary == BinaryType::Object) s.form = ArrayForm::SingleObject;
      // An array of arrays is what .NET calls jagged.
      if (Codec<T>::typeName().ends_with("[]")) s.arrayType = BinaryArrayType::Jagged;
      return s;
    }();
    return cached;
  }

  static Value encode(Encoder& e, const std::vector<T>& items) {
    const Shape& s = shape();
    const std::int32_t length = checkedLength(items.size());
    Graph& g = e.graph();
    const std::uint32_t node = g.addArray(s.form, g.addType(s.element), s.arrayType, std::span<const std::int32_t>(&length, 1));
    std::size_t i = 0;
    for (const T& item : items) {
      const Value v = Codec<T>::encode(e, item);
      // Encoding an item can add nodes to the graph, so the slots are looked up after it instead
      // of being held across the loop.
      g.values(node)[i++] = v;
    }
    return Value::reference(node);
  }

  // Null reads back as empty.
  static void decode(Decoder& d, const Value& v, std::vector<T>& out) {
    out.clear();
    if (v.isNull()) return;
    const std::uint32_t node = d.arrayNode(v);
    decodeElements(d, node, d.graph().values(node).size(), out);
  }

  // The first `count` elements of an array node.
  static void decodeElements(Decoder& d, std::uint32_t node, std::size_t count, std::vector<T>& out) {
    Decoder::Visit visit(d, node);
    const std::span<const Value> values = d.graph().values(node);
    out.reserve(count);
    // Relies on count being no larger than the node's number of values; decode() passes exactly
    // that number.
    for (std::size_t i = 0; i < count; ++i) {
      T item{};
      try {
        Codec<T>::decode(d, values[i], item);
      } catch (const Failure& failure) {
        // Each level puts its index in front, so a failure at element 2 of inner array 5 reads
        // "[5]: [2]: " and then the cause.
        throw Failure("[" + std::to_string(i) + "]: " + failure.what());
      }
      out.push_back(std::move(item));
    }
  }
};

}  // namespace engine::nrbf
