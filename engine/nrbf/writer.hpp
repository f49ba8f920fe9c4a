#pragma once
// Writes a Graph as one MS-NRBF message the way .NET's BinaryFormatter lays it out: the root first,
// other objects in the order they are first referenced, value types (structs, enums) in place,
// each string once (later uses refer back to it), class metadata once per class (ClassWithId after).
#include <cstdint>
#include <vector>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/result.hpp"

namespace engine::nrbf {

// Fails when the graph cannot be written: no root, a member that holds something its declared type
// cannot carry (a null in an Int32 member), an invalid Decimal text.
Result<std::vector<std::uint8_t>> write(const Graph& graph);

}  // namespace engine::nrbf
