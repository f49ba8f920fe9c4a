/*
 * Codecs that write C++ containers into the object graph and read them back. A container builds
 * its type name and member type from its element's codec, so nested containers describe
 * themselves. On encode, elements become values inside an array or class node and a reference to
 * that node is returned; optional and variant add no node and hand over to the codec of what they
 * hold. On decode, arrays, lists and dictionaries clear their output, find their node through the
 * Decoder and hold a Visit while they descend, so a cycle or excessive nesting ends in a Failure.
 */
#pragma once
// Arrays (std::vector<T> as T[]), List<T>, dictionaries (std::map and std::unordered_map as
// Dictionary<K,V>), nullable values (std::optional<T>) and class hierarchies
// (std::variant<std::monostate, Base, Derived...>) in the typed mapping.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/nrbf/codec.hpp"
#include "engine/nrbf/list.hpp"

namespace engine::nrbf {

// Bucket count written for a dictionary of `count` entries; .NET only uses it as a capacity hint.
std::int32_t dictionaryHashSize(std::size_t count);

// --- T[] ---

template <class T>
struct Codec<std::vector<T>> {
  static std::string typeName() { return Codec<T>::typeName() + "[]"; }
  static std::string assembly() { return Codec<T>::assembly(); }

  // Depends on the element alone: primitives, strings and plain objects have array member types of
  // their own, while other elements, nested arrays among them, are declared by class name.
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

  static Value encode(Encoder& e, const std::vector<T>& items) {
    const MemberType element = Codec<T>::memberType();
    ArrayForm form = ArrayForm::Binary;
    if (element.binary == BinaryType::Primitive) form = ArrayForm::SinglePrimitive;
    if (element.binary == BinaryType::String) form = ArrayForm::SingleString;
    if (element.binary == BinaryType::Object) form = ArrayForm::SingleObject;
    // The element's own name tells whether it is an array: for std::vector<std::vector<T>> the
    // inner name ends in "[]", so the outer array is marked jagged.
    const bool jagged = Codec<T>::typeName().ends_with("[]");
    const std::int32_t length = checkedLength(items.size());
    Graph& g = e.graph();
    const std::uint32_t node = g.addArray(form, g.addType(element), jagged ? BinaryArrayType::Jagged : BinaryArrayType::Single,
                                          std::span<const std::int32_t>(&length, 1));
    std::size_t i = 0;
    for (const T& item : items) {
      // The item is encoded before its slot is looked up, because encoding can add nodes to the
      // same graph; a span taken before the loop would be held across that growth.
      const Value v = Codec<T>::encode(e, item);
      g.values(node)[i++] = v;
    }
    return Value::reference(node);
  }

  // Null reads back as empty.
  static void decode(Decoder& d, const Value& v, std::vector<T>& out) {
    out.clear();
    if (v.isNull()) return;
    decodeElements(d, d.arrayNode(v), d.graph().values(d.arrayNode(v)).size(), out);
  }

  // Appends to out, so callers clear it first. count must not exceed the values in the node;
  // Codec<List<T>> passes a smaller one when the stored list has spare capacity.
  static void decodeElements(Decoder& d, std::uint32_t node, std::size_t count, std::vector<T>& out) {
    Decoder::Visit visit(d, node);
    const std::span<const Value> values = d.graph().values(node);
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      T item{};
      try {
        Codec<T>::decode(d, values[i], item);
      } catch (const Failure& failure) {
        // Each level puts its index in front, so a failure in element 1 of element 3 reads "[3]:
        // [1]: ...".
        throw Failure("[" + std::to_string(i) + "]: " + failure.what());
      }
      out.push_back(std::move(item));
    }
  }

  static std::int32_t checkedLength(std::size_t size) {
    // Lengths are stored as Int32: 2147483647 elements pass, one more throws before the cast.
    if (size > 0x7FFFFFFFu) throw Failure("array too long for the format");
    return static_cast<std::int32_t>(size);
  }
};

// --- List<T> ---

template <class T>
struct Codec<List<T>> : SystemType {
  using Items = Codec<std::vector<T>>;

  static std::string typeName() { return genericName(kListPrefix, qualifiedName<T>()); }
  static MemberType memberType() { return MemberType::systemClass(typeName()); }

  static Value encode(Encoder& e, const List<T>& list) {
    // The class record is registered with the Encoder on first use; later lists of the same type
    // reuse its index.
    std::uint32_t index = e.classFor(typeKey<List<T>>());
    if (index == Graph::kNoNode) {
      ClassInfo info{typeName(), {}, {"_items", "_size", "_version"},
                     {Items::memberType(), MemberType::ofPrimitive(PrimitiveType::Int32), MemberType::ofPrimitive(PrimitiveType::Int32)},
                     true};
      index = e.addClassFor(typeKey<List<T>>(), std::move(info));
    }
    const Value items = Items::encode(e, list);
    const Value size = Value::int32(Items::checkedLength(list.size()));
    // Same order as the names in the class record. The size is written as _version too, and the
    // storage array holds exactly that many items.
    const Value members[] = {items, size, size};
    return Value::reference(e.graph().addClass(index, members));
  }

  // Only the first _size entries of the storage count. Null reads back as empty.
  static void decode(Decoder& d, const Value& v, List<T>& out) {
    out.clear();
    if (v.isNull()) return;
    const std::uint32_t node = d.classNodeWithPrefix(v, kListPrefix);
    // This guard covers the list object; decodeElements takes another for its array, so a list
    // with storage uses two of the Decoder's depth levels.
    Decoder::Visit visit(d, node);
    const Graph& g = d.graph();
    const Value items = g.member(node, "_items");
    std::int32_t size = 0;
    Codec<std::int32_t>::decode(d, g.member(node, "_size"), size);
    if (size == 0 && items.isNull()) return;
    const std::uint32_t array = d.arrayNode(items);
    // Spare capacity is fine: size 3 over 4 stored values reads three items, while size 5 or -1
    // fails.
    if (size < 0 || static_cast<std::size_t>(size) > g.values(array).size()) {
      d.fail("list size " + std::to_string(size) + " does not fit its storage of " + std::to_string(g.values(array).size()));
    }
    Items::decodeElements(d, array, static_cast<std::size_t>(size), out);
  }
};

// --- Dictionary<K,V> ---

template <class Map, class K, class V>
struct DictionaryCodec : SystemType {
  static_assert(std::is_integral_v<K> || std::is_same_v<K, std::string>,
                "dictionary keys are integers or strings (the keys .NET's default comparer is written for)");

  static std::string typeName() { return genericName(kDictionaryPrefix, qualifiedName<K>(), qualifiedName<V>()); }
  static MemberType memberType() { return MemberType::systemClass(typeName()); }
  static std::string pairName() { return genericName(kKeyValuePairPrefix, qualifiedName<K>(), qualifiedName<V>()); }
  static std::string comparerName() { return genericName(kComparerPrefix, qualifiedName<K>()); }

  // Adds the comparer first, then the pair array, then the entries, and the dictionary node last,
  // once all it refers to exists. An empty map stops after the comparer and uses a shorter class
  // record.
  static Value encode(Encoder& e, const Map& map) {
    Graph& g = e.graph();
    const Value comparer = sharedComparer(e);
    if (map.empty()) {
      // A dictionary that never held an entry has no KeyValuePairs member at all.
      const Value members[] = {Value::int32(0), comparer, Value::int32(0)};
      return Value::reference(g.addClass(emptyInfo(e), members));
    }
    const std::uint32_t pairInfo = pairClass(e);
    const std::int32_t length = Codec<std::vector<V>>::checkedLength(map.size());
    const std::uint32_t pairs = g.addArray(ArrayForm::Binary, g.addType(MemberType::systemClass(pairName())),
                                           BinaryArrayType::Single, std::span<const std::int32_t>(&length, 1));
    std::size_t i = 0;
    for (const auto& [key, value] : map) {
      const Value pair[] = {Codec<K>::encode(e, key), Codec<V>::encode(e, value)};
      const std::uint32_t node = g.addClass(pairInfo, pair, true);
      g.values(pairs)[i++] = Value::reference(node);
    }
    // The order must match fullInfo. With 4 entries this writes Version 4 and HashSize 5, the next
    // prime.
    const Value members[] = {Value::int32(length), comparer, Value::int32(dictionaryHashSize(map.size())), Value::reference(pairs)};
    return Value::reference(g.addClass(fullInfo(e), members));
  }

  // Null reads back as empty; a repeated or null key is an error, as in .NET.
  static void decode(Decoder& d, const Value& v, Map& out) {
    out.clear();
    if (v.isNull()) return;
    // Only the generic name is compared; whether the stored keys and values fit is left to the
    // codecs of K and V.
    const std::uint32_t node = d.classNodeWithPrefix(v, kDictionaryPrefix);
    Decoder::Visit visit(d, node);
    const Value pairs = d.graph().member(node, "KeyValuePairs");
    if (pairs.isNull()) return;
    const std::uint32_t array = d.arrayNode(pairs);
    Decoder::Visit visitPairs(d, array);
    const std::span<const Value> entries = d.graph().values(array);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      try {
        const std::uint32_t pair = d.classNodeWithPrefix(entries[i], kKeyValuePairPrefix);
        const Value keyValue = d.graph().member(pair, "key");
        if (keyValue.isNull()) d.fail("null key");
        K key{};
        Codec<K>::decode(d, keyValue, key);
        V value{};
        Codec<V>::decode(d, d.graph().member(pair, "value"), value);
        // Both standard maps report through second whether the key was new. Failing inside the try
        // gives the message the entry's index as well.
        if (!out.emplace(std::move(key), std::move(value)).second) d.fail("key repeated");
      } catch (const Failure& failure) {
        throw Failure("KeyValuePairs[" + std::to_string(i) + "]: " + failure.what());
      }
    }
  }

 private:
  // Looked up by name rather than by C++ type, so dictionaries with the same key type share one
  // comparer node per Encoder, whatever their value type or container.
  static Value sharedComparer(Encoder& e) {
    const std::string name = comparerName();
    std::uint32_t node = e.sharedNode(name);
    if (node == Graph::kNoNode) {
      const std::uint32_t info = e.graph().addClassInfo(ClassInfo{name, {}, {}, {}, true});
      node = e.graph().addBlankClass(info);
      e.rememberShared(name, node);
    }
    return Value::reference(node);
  }

  static std::vector<MemberType> headTypes() {
    return {MemberType::ofPrimitive(PrimitiveType::Int32), MemberType::systemClass(comparerName()),
            MemberType::ofPrimitive(PrimitiveType::Int32)};
  }

  // Empty tags that serve as registration keys. Nested in the template, they differ from one Map
  // to the next, and they keep the short record and the pair record apart from the full one
  // registered under Map.
  struct EmptyKey {};
  struct PairKey {};

  static std::uint32_t emptyInfo(Encoder& e) {
    std::uint32_t index = e.classFor(typeKey<EmptyKey>());
    if (index != Graph::kNoNode) return index;
    return e.addClassFor(typeKey<EmptyKey>(), ClassInfo{typeName(), {}, {"Version", "Comparer", "HashSize"}, headTypes(), true});
  }

  static std::uint32_t fullInfo(Encoder& e) {
    std::uint32_t index = e.classFor(typeKey<Map>());
    if (index != Graph::kNoNode) return index;
    std::vector<MemberType> types = headTypes();
    // Appended last to line up with KeyValuePairs at the end of the name list.
    types.push_back(MemberType::systemClass(pairName() + "[]"));
    return e.addClassFor(typeKey<Map>(), ClassInfo{typeName(), {}, {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                                                   std::move(types), true});
  }

  static std::uint32_t pairClass(Encoder& e) {
    std::uint32_t index = e.classFor(typeKey<PairKey>());
    if (index != Graph::kNoNode) return index;
    return e.addClassFor(typeKey<PairKey>(), ClassInfo{pairName(), {}, {"key", "value"},
                                                       {Codec<K>::memberType(), Codec<V>::memberType()}, true});
  }
};

// Less decides the order of the written entries but leaves no trace in the type name; on reading,
// entries are sorted again by the map itself.
template <class K, class V, class Less, class Alloc>
struct Codec<std::map<K, V, Less, Alloc>> : DictionaryCodec<std::map<K, V, Less, Alloc>, K, V> {};

// Entries go out in the container's unspecified iteration order, so equal maps can produce
// differently ordered arrays.
template <class K, class V, class Hash, class Eq, class Alloc>
struct Codec<std::unordered_map<K, V, Hash, Eq, Alloc>> : DictionaryCodec<std::unordered_map<K, V, Hash, Eq, Alloc>, K, V> {};

// --- nullable ---

template <class T>
struct Codec<std::optional<T>> {
  static MemberType memberType() { return Codec<T>::memberType(); }
  static std::string typeName() { return Codec<T>::typeName(); }
  static std::string assembly() { return Codec<T>::assembly(); }
  static Value encode(Encoder& e, const std::optional<T>& v) { return v ? Codec<T>::encode(e, *v) : Value::null(); }
  static void decode(Decoder& d, const Value& v, std::optional<T>& out) {
    // For an optional container this keeps null apart from empty, which the container's own decode
    // would merge. Nested optionals lose the distinction, as null resets the outermost one.
    if (v.isNull()) {
      out.reset();
      return;
    }
    out.emplace();
    Codec<T>::decode(d, v, *out);
  }
};

// --- a member declared as a base class holding one of its subclasses ---

// std::variant<std::monostate, Base, Derived...>: declared as the first alternative after monostate
// (the base), written as whichever one it holds; read by the class name the file gives.
template <class First, class... Rest>
struct Codec<std::variant<std::monostate, First, Rest...>> {
  using Variant = std::variant<std::monostate, First, Rest...>;

  static MemberType memberType() { return Codec<First>::memberType(); }
  static std::string typeName() { return Codec<First>::typeName(); }
  static std::string assembly() { return Codec<First>::assembly(); }

  static Value encode(Encoder& e, const Variant& v) {
    return std::visit(
        [&e](const auto& alternative) -> Value {
          using A = std::decay_t<decltype(alternative)>;
          if constexpr (std::is_same_v<A, std::monostate>) {
            return Value::null();
          } else {
            return Codec<A>::encode(e, alternative);
          }
        },
        v);
  }

  static void decode(Decoder& d, const Value& v, Variant& out) {
    if (v.isNull()) {
      out = std::monostate{};
      return;
    }
    const std::string& name = d.graph().classInfo(d.classNode(v)).name;
    // The fold runs left to right and stops at the first name that matches, so at most one
    // alternative is decoded.
    if (!(tryAlternative<First>(d, v, name, out) || ... || tryAlternative<Rest>(d, v, name, out))) {
      d.fail("class " + name + " is none of the expected classes");
    }
  }

 private:
  template <class A>
  static bool tryAlternative(Decoder& d, const Value& v, const std::string& name, Variant& out) {
    // Names must match in full: a subclass missing from the variant is refused rather than read as
    // its base.
    if (Codec<A>::typeName() != name) return false;
    A value{};
    Codec<A>::decode(d, v, value);
    // out changes only after decoding has succeeded, so a Failure in the codec leaves the previous
    // alternative in place.
    out = std::move(value);
    return true;
  }
};

}  // namespace engine::nrbf
