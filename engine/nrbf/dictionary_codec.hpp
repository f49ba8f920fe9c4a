/*
 * A single dictionary codec, selected by what a container can do rather than by its name. encode
 * places a shared comparer, an array of pair nodes and the dictionary node in the Encoder's graph;
 * decode follows the references back and inserts entry by entry. Class records are registered with
 * the Encoder under typeSlot keys, so a record is created on first use and reused after that.
 * Where containers differ, in counting, reserving and inserting, the code tests at compile time
 * what the container offers.
 */
#pragma once
// System.Collections.Generic.Dictionary<K,V> in the typed mapping. Any map-like container serves:
// std::map, std::unordered_map, or an insertion-ordered map with tryAdd(key, value). Entries are
// written in the container's iteration order and read back in the file's order.
//
// .NET writes the members Version, Comparer (its default equality comparer for K, a class without
// members), HashSize and KeyValuePairs (an array of KeyValuePair<K,V> structs with key and value);
// a dictionary that never held an entry has no KeyValuePairs member.
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/nrbf/array_codec.hpp"

namespace engine::nrbf {

// Bucket count written for a dictionary of `count` entries; .NET only uses it as a capacity hint.
std::int32_t dictionaryHashSize(std::size_t count);

// The standard maps hold their key as const; decode needs a plain K that it can fill and then
// move.
template <class M>
using MapKey = std::remove_const_t<typename M::value_type::first_type>;
template <class M>
using MapValue = typename M::value_type::second_type;

// Insertion must tell whether the key was new, through emplace(...).second or tryAdd.
// std::multimap therefore does not qualify: its emplace returns a bare iterator.
template <class M>
concept MapLike = requires(M& m, const M& c, MapKey<M> k, MapValue<M> v) {
  c.begin();
  c.end();
  m.clear();
} && (requires(M& m, MapKey<M> k, MapValue<M> v) { { m.emplace(std::move(k), std::move(v)).second } -> std::convertible_to<bool>; } ||
      requires(M& m, MapKey<M> k, MapValue<M> v) { { m.tryAdd(std::move(k), std::move(v)) } -> std::convertible_to<bool>; });

template <MapLike Map>
struct Codec<Map> : SystemType {
  using K = MapKey<Map>;
  using V = MapValue<Map>;
  static_assert(std::is_integral_v<K> || std::is_same_v<K, std::string>,
                "dictionary keys are integers or strings (the keys .NET's default comparer is written for)");

  static std::string typeName() { return genericName(kDictionaryPrefix, qualifiedName<K>(), qualifiedName<V>()); }
  static MemberType memberType() { return MemberType::systemClass(typeName()); }
  static std::string pairName() { return genericName(kKeyValuePairPrefix, qualifiedName<K>(), qualifiedName<V>()); }
  static std::string comparerName() { return genericName(kComparerPrefix, qualifiedName<K>()); }

  static Value encode(Encoder& e, const Map& map) {
    Graph& g = e.graph();
    const Value comparer = sharedComparer(e);
    std::size_t count = 0;
    // size() is not part of MapLike, so a container without it is counted by walking its entries.
    if constexpr (requires { map.size(); }) {
      count = map.size();
    } else {
      count = static_cast<std::size_t>(std::distance(map.begin(), map.end()));
    }
    if (count == 0) {
      const Value members[] = {Value::int32(0), comparer, Value::int32(0)};
      return Value::reference(g.addClass(emptyInfo(e), std::span<const Value>(members)));
    }
    const std::uint32_t pairInfo = pairClass(e);
    const std::int32_t length = checkedLength(count);
    const std::uint32_t pairs = g.addArray(ArrayForm::Binary, g.addType(MemberType::systemClass(pairName())),
                                           BinaryArrayType::Single, std::span<const std::int32_t>(&length, 1));
    std::size_t i = 0;
    for (const auto& [key, value] : map) {
      // Braced initialisers run left to right, so nodes for the key are added before those for the
      // value.
      const Value pair[] = {Codec<K>::encode(e, key), Codec<V>::encode(e, value)};
      const std::uint32_t node = g.addClass(pairInfo, std::span<const Value>(pair), true);
      // The slot is looked up anew for each entry, as encoding the key and value can add nodes to
      // the graph in between.
      g.values(pairs)[i++] = Value::reference(node);
    }
    // The values must stay in the order of fullInfo's names; with 8 entries, Version is 8 and
    // HashSize 11.
    const Value members[] = {Value::int32(length), comparer, Value::int32(dictionaryHashSize(count)), Value::reference(pairs)};
    return Value::reference(g.addClass(fullInfo(e), std::span<const Value>(members)));
  }

  // Null reads back as empty; a repeated or null key is an error, as in .NET.
  static void decode(Decoder& d, const Value& v, Map& out) {
    out.clear();
    if (v.isNull()) return;
    const std::uint32_t node = d.classNodeWithPrefix(v, kDictionaryPrefix);
    Decoder::Visit visit(d, node);
    const Value pairs = d.graph().member(node, "KeyValuePairs");
    if (pairs.isNull()) return;
    const std::uint32_t array = d.arrayNode(pairs);
    // With the visit to the dictionary node above, a dictionary that has a pair array takes two of
    // the Decoder's depth levels.
    Decoder::Visit visitPairs(d, array);
    const std::span<const Value> entries = d.graph().values(array);
    // std::map has no reserve, so the call is compiled in only where it exists.
    if constexpr (requires { out.reserve(entries.size()); }) out.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      try {
        const std::uint32_t pair = d.classNodeWithPrefix(entries[i], kKeyValuePairPrefix);
        const Value keyValue = d.graph().member(pair, "key");
        if (keyValue.isNull()) d.fail("null key");
        K key{};
        Codec<K>::decode(d, keyValue, key);
        V value{};
        Codec<V>::decode(d, d.graph().member(pair, "value"), value);
        if (!add(out, std::move(key), std::move(value))) d.fail("key repeated");
      } catch (const Failure& failure) {
        // The prefix counts from zero: a repeated key in the third entry reads "KeyValuePairs[2]:
        // key repeated".
        throw Failure("KeyValuePairs[" + std::to_string(i) + "]: " + failure.what());
      }
    }
  }

 private:
  static bool add(Map& map, K key, V value) {
    // The requires expression is not evaluated, so the moves inside it take nothing from key and
    // value.
    if constexpr (requires { map.emplace(std::move(key), std::move(value)); }) {
      return map.emplace(std::move(key), std::move(value)).second;
    } else {
      return map.tryAdd(std::move(key), std::move(value));
    }
  }

  // .NET's default comparers are singletons: every dictionary of one key type shares the object.
  static Value sharedComparer(Encoder& e) {
    // The name contains the key type but not the value type or container, which is what lets
    // different dictionaries find the same node.
    const std::string name = comparerName();
    std::uint32_t node = e.sharedNode(name);
    if (node == Graph::kNoNode) {
      node = e.graph().addBlankClass(e.graph().addClassInfo(ClassInfo{name, {}, {}, {}, true}));
      e.rememberShared(name, node);
    }
    return Value::reference(node);
  }

  static std::vector<MemberType> headTypes() {
    return {MemberType::ofPrimitive(PrimitiveType::Int32), MemberType::systemClass(comparerName()),
            MemberType::ofPrimitive(PrimitiveType::Int32)};
  }

  // Tags used only as registration keys, distinct for each Map. The empty form needs its own
  // because its record declares three members where the full one declares four.
  struct EmptyKey {};
  struct PairKey {};

  static std::uint32_t emptyInfo(Encoder& e) {
    const std::uint32_t index = e.classFor(typeSlot<EmptyKey>());
    if (index != Graph::kNoNode) return index;
    return e.addClassFor(typeSlot<EmptyKey>(), ClassInfo{typeName(), {}, {"Version", "Comparer", "HashSize"}, headTypes(), true});
  }

  static std::uint32_t fullInfo(Encoder& e) {
    const std::uint32_t index = e.classFor(typeSlot<Map>());
    if (index != Graph::kNoNode) return index;
    std::vector<MemberType> types = headTypes();
    // Must come fourth, after the three head types, to match the position of KeyValuePairs in the
    // name list.
    types.push_back(MemberType::systemClass(pairName() + "[]"));
    return e.addClassFor(typeSlot<Map>(), ClassInfo{typeName(), {}, {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                                                   std::move(types), true});
  }

  static std::uint32_t pairClass(Encoder& e) {
    const std::uint32_t index = e.classFor(typeSlot<PairKey>());
    if (index != Graph::kNoNode) return index;
    return e.addClassFor(typeSlot<PairKey>(),
                         ClassInfo{pairName(), {}, {"key", "value"}, {Codec<K>::memberType(), Codec<V>::memberType()}, true});
  }
};

}  // namespace engine::nrbf
