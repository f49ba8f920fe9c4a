#pragma once
// Whether two graphs hold the same objects: the same classes with the same members, arrays of the
// same shape, equal primitives and strings, and the same sharing of objects (cycles included).
// Strings compare by text, since their identity cannot be observed.
#include <string>

#include "engine/nrbf/graph.hpp"

namespace engine::nrbf {

// When they differ and `difference` is given, it receives a description of the first difference.
bool sameGraph(const Graph& a, const Graph& b, std::string* difference = nullptr);

}  // namespace engine::nrbf
