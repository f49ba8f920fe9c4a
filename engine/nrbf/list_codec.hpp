#pragma once
// System.Collections.Generic.List<T> in the typed mapping: .NET writes it as a class with the
// members _items (its storage array, possibly longer than the list), _size and _version.
//
// Either hold an engine::nrbf::List<T> (a std::vector<T> that is written as a list), or keep a
// std::vector<T> (or std::optional<std::vector<T>>, where a null list must survive) and declare the
// member as a list: m("m_childTaskIdxs", engine::nrbf::asList(m_childTaskIdxs)).
#include <optional>
#include <vector>

#include "engine/nrbf/array_codec.hpp"

namespace engine::nrbf {

template <class T>
struct List : std::vector<T> {
  using std::vector<T>::vector;
  List() = default;
  List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

template <class T>
struct ListCodec : SystemType {
  using Items = Codec<std::vector<T>>;

  static std::string typeName() { return genericName(kListPrefix, qualifiedName<T>()); }
  static MemberType memberType() { return MemberType::systemClass(typeName()); }

  static Value encode(Encoder& e, const std::vector<T>& list) {
    std::uint32_t index = e.classFor(typeSlot<List<T>>());
    if (index == Graph::kNoNode) {
      const MemberType int32 = MemberType::ofPrimitive(PrimitiveType::Int32);
      ClassInfo info{typeName(), {}, {"_items", "_size", "_version"}, {Items::memberType(), int32, int32}, true};
      index = e.addClassFor(typeSlot<List<T>>(), std::move(info));
    }
    const Value items = Items::encode(e, list);
    const Value size = Value::int32(checkedLength(list.size()));
    const Value members[] = {items, size, size};
    return Value::reference(e.graph().addClass(index, std::span<const Value>(members)));
  }

  // Only the first _size entries of the storage count. Null reads back as empty.
  static void decode(Decoder& d, const Value& v, std::vector<T>& out) {
    out.clear();
    if (v.isNull()) return;
    const std::uint32_t node = d.classNodeWithPrefix(v, kListPrefix);
    Decoder::Visit visit(d, node);
    const Graph& g = d.graph();
    const Value items = g.member(node, "_items");
    std::int32_t size = 0;
    Codec<std::int32_t>::decode(d, g.member(node, "_size"), size);
    if (size == 0 && items.isNull()) return;
    const std::uint32_t array = d.arrayNode(items);
    if (size < 0 || static_cast<std::size_t>(size) > g.values(array).size()) {
      d.fail("list size " + std::to_string(size) + " does not fit its storage of " + std::to_string(g.values(array).size()));
    }
    Items::decodeElements(d, array, static_cast<std::size_t>(size), out);
  }
};

template <class T>
struct Codec<List<T>> : ListCodec<T> {
  static Value encode(Encoder& e, const List<T>& list) { return ListCodec<T>::encode(e, list); }
  static void decode(Decoder& d, const Value& v, List<T>& out) { ListCodec<T>::decode(d, v, out); }
};

// A member declaration that writes a vector (or an optional vector) as a List<T>.
template <class Target>
struct AsList {
  Target* target;
};

template <class T>
AsList<std::vector<T>> asList(std::vector<T>& items) {
  return {&items};
}
template <class T>
AsList<std::optional<std::vector<T>>> asList(std::optional<std::vector<T>>& items) {
  return {&items};
}

template <class T>
struct Codec<AsList<std::vector<T>>> : ListCodec<T> {
  static Value encode(Encoder& e, const AsList<std::vector<T>>& ref) { return ListCodec<T>::encode(e, *ref.target); }
  static void decode(Decoder& d, const Value& v, AsList<std::vector<T>>& ref) { ListCodec<T>::decode(d, v, *ref.target); }
};

template <class T>
struct Codec<AsList<std::optional<std::vector<T>>>> : ListCodec<T> {
  static Value encode(Encoder& e, const AsList<std::optional<std::vector<T>>>& ref) {
    return *ref.target ? ListCodec<T>::encode(e, **ref.target) : Value::null();
  }
  static void decode(Decoder& d, const Value& v, AsList<std::optional<std::vector<T>>>& ref) {
    if (v.isNull()) {
      ref.target->reset();
      return;
    }
    ListCodec<T>::decode(d, v, ref.target->emplace());
  }
};

}  // namespace engine::nrbf
