#pragma once
// The typed entry points: a game object to MS-NRBF bytes and back.
//
//   std::map<int, TaskData> tasks = ...;
//   auto bytes = engine::nrbf::serialize(tasks);           // Result<std::vector<std::uint8_t>>
//   auto back = engine::nrbf::deserialize<std::map<int, TaskData>>(*bytes);
//   if (!back) engine::log::error("td.dt: ", back.error());
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/dictionary_codec.hpp"
#include "engine/nrbf/list_codec.hpp"
#include "engine/nrbf/nullable_codec.hpp"
#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/record.hpp"
#include "engine/nrbf/writer.hpp"

namespace engine::nrbf {

// The root must be an object in .NET terms: a class, enum, array, list, dictionary or string.
template <class T>
Result<Graph> toGraph(const T& root) {
  try {
    Graph graph;
    Encoder encoder(graph);
    const Value v = Codec<T>::encode(encoder, root);
    if (!v.isReference()) return Error{"the root must be an object, not a primitive or null"};
    graph.setRoot(v.node());
    return graph;
  } catch (const Failure& failure) {
    return Error{failure.what()};
  }
}

template <class T>
Result<T> fromGraph(const Graph& graph) {
  if (graph.root() == Graph::kNoNode) return Error{"the graph has no root"};
  try {
    Decoder decoder(graph);
    T out{};
    Codec<T>::decode(decoder, Value::reference(graph.root()), out);
    return out;
  } catch (const Failure& failure) {
    return Error{failure.what()};
  }
}

template <class T>
Result<std::vector<std::uint8_t>> serialize(const T& root) {
  Result<Graph> graph = toGraph(root);
  if (!graph) return Error{graph.error()};
  return write(*graph);
}

template <class T>
Result<T> deserialize(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
  Result<Graph> graph = read(bytes, limits);
  if (!graph) return Error{graph.error()};
  return fromGraph<T>(*graph);
}

template <class T>
Result<T> deserialize(std::string_view bytes, const ReadLimits& limits = {}) {
  return deserialize<T>(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), limits);
}

}  // namespace engine::nrbf
