#pragma once
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// Screen position in logical pixels (y down), colour, and texture coordinate (0..1, v down).
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Triangles under construction; reused frame after frame so drawing allocates nothing.
struct MeshBuffer {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void clear() {
    vertices.clear();
    indices.clear();
  }
  int add(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  // Two triangles over four corners given in order around the quad.
  void addQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
};

}  // namespace engine
