#pragma once
// Finding, among the triangles handed to a renderer, the quads that are plain copies of an image:
// two triangles over four corners (as MeshBuffer::addQuad lays them out), an unrotated screen
// rectangle of one colour showing an unrotated part of the texture, mirrored or not. A renderer
// without a fast triangle filler copies those as rectangles instead.
#include <span>

#include "engine/core/math.hpp"
#include "engine/render/vertex.hpp"

namespace engine {

struct ImageQuad {
  Rect screen;         // the rectangle on the output
  Rect uv;             // the part of the texture, its smaller corner first
  bool flipX = false;  // the texture runs right to left across the rectangle
  bool flipY = false;  // bottom to top
  Color color;
};

// The quad the six indices from `first` make, when they make one: {a, b, c, c, d, a}.
bool quadCorners(std::span<const int> indices, size_t first, int (&corners)[4]);

// The four corners as an image quad; false when they are turned, skewed or of several colours,
// or the texture runs across them in another way than along the rectangle's sides.
bool imageQuadOf(std::span<const Vertex> vertices, const int (&corners)[4], ImageQuad& out);

}  // namespace engine
