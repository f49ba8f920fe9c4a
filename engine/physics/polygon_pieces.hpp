#pragma once
// Splits a simple polygon (any winding, convex or not) into convex pieces of at most
// maxVertices points each, the form physics shapes need: ear clipping, then neighbouring
// triangles merged while the result stays convex.
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// Empty when the outline has fewer than three distinct points or no area. For an outline that
// crosses itself complete is false and the pieces cover only what the clipping could make of it.
std::vector<std::vector<Vec2>> convexPieces(std::span<const Vec2> outline, int maxVertices, bool* complete = nullptr);

}  // namespace engine
