#include "engine/skeleton/skeleton_drawing.hpp"

#include <array>

#include "engine/render/renderer.hpp"

namespace engine {

void drawSkeleton(Renderer& renderer, const Skeleton& skeleton, SkeletonDrawCache& cache, const Affine& toScreen,
                  Color tint) {
  if (skeleton.color.a * tint.a <= 0) return;
  const SkeletonData& data = skeleton.data();
  if (cache.textures.size() != data.attachments.size()) cache.reset(data);
  static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int slotIndex : skeleton.drawOrder()) {
    const Slot& slot = skeleton.slots()[static_cast<size_t>(slotIndex)];
    std::array<Vec2, 4> corners;
    Color color;
    if (!skeleton.regionQuad(slot, corners, color)) continue;
    color = color * tint;
    if (color.a <= 0) continue;
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = toScreen.apply(corners[static_cast<size_t>(i)]);
    TextureId& texture = cache.textures[static_cast<size_t>(slot.attachment->index)];
    if (texture == kNoTexture) {
      const std::string& folder = data.imageFolder;
      texture = textures::find(folder.empty() ? slot.attachment->path : folder + "/" + slot.attachment->path);
    }
    if (textures::info(texture).missing) {
      // Screen corners run bottom-left, bottom-right, top-right, top-left.
      Vec2 right = screen[2] - screen[3], down = screen[0] - screen[3];
      float w = length(right), h = length(down);
      if (w > 0 && h > 0) renderer.drawPlaceholder({screen[3], right / w, down / h, {w, h}}, slot.attachment->path);
      continue;
    }
    cache.mesh.clear();
    cache.mesh.addQuad(screen, kUvs, color);
    renderer.drawTriangles(texture, cache.mesh.vertices, cache.mesh.indices);
  }
}

}  // namespace engine
