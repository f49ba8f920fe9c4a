#pragma once
// Drawing a posed skeleton: each slot's attachment as a textured quad in draw order, mapped to
// the screen by an affine transform of the skeleton's frame. The world's skeletons and the UI's
// skeleton graphics draw this way. A skeleton whose last drawn extent (in its own frame, widened
// by half its size) falls outside the area drawn is skipped before any slot is posed, and posed
// again now and then in case its animation has carried it further; a slot outside is not drawn.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/render/vertex.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace engine {

class Renderer;

struct SkeletonDrawCache {
  std::vector<TextureId> textures;  // per attachment index, found on first draw
  MeshBuffer mesh;
  Rect extent;          // of the slots last drawn, in the skeleton's frame
  bool measured = false;
  int skipped = 0;      // frames skipped since the extent was measured
  void reset(const SkeletonData& data) {
    textures.assign(data.attachments.size(), kNoTexture);
    measured = false;
  }
};

// Draws every slot; tint multiplies each slot's own colour.
void drawSkeleton(Renderer& renderer, const Skeleton& skeleton, SkeletonDrawCache& cache, const Affine& toScreen,
                  Color tint = Color::white());

}  // namespace engine
