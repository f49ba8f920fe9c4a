#pragma once
// Triangles of the image kinds the UI draws, in the screen space of a QuadFrame.
#include "engine/core/math.hpp"
#include "engine/render/quad_frame.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/render/vertex.hpp"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Origins per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom
// left, 1 top left, 2 top right, 3 bottom right; Radial180 and Radial360 0 bottom, 1 left,
// 2 top, 3 right for Radial180 and 0 bottom, 1 right, 2 top, 3 left for Radial360.
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  float amount = 1;
  bool clockwise = true;
};

inline constexpr Rect kFullUv{0, 0, 1, 1};

void buildSimpleMesh(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Color color);

// Nine-slice: corners keep their pixel size (shrunk evenly when the frame is too small),
// edges stretch one way, the centre both ways.
void buildSlicedMesh(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Vec2 sourcePixels, SpriteBorder border,
                     float borderScale, Color color, bool fillCenter);

void buildFilledMesh(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Color color, const ImageFill& fill);

}  // namespace engine
