/*
 * Draws a posed skeleton slot by slot, leaving out what is transparent or off screen. The cache
 * carries state between frames: textures already looked up, a reused mesh, and the extent of the
 * last measured pose, which allows a whole skeleton to be skipped.
 */
#include "engine/skeleton/skeleton_drawing.hpp"

#include <algorithm>
#include <array>

#include "engine/render/renderer.hpp"

namespace engine {
namespace {

// Skipped frames after which a skeleton out of sight is posed again all the same.
constexpr int kRemeasureAfter = 15;

// Touching edges count as overlap.
bool overlaps(Rect a, Rect b) { return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h; }

Rect unite(Rect a, Rect b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Needs at least one point.
Rect boundsOf(const Vec2* points, size_t n) {
  Vec2 lo = points[0], hi = points[0];
  for (size_t i = 1; i < n; ++i) {
    lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
    hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The extent as the screen sees it, widened by half its size each way.
Rect widenedOnScreen(Rect local, const Affine& toScreen) {
  // An extent 4 wide and 2 high gives margins of 2 and 1, so 8 by 4 is tested. All four corners
  // are mapped because the transform may rotate or mirror.
  const Vec2 m{local.w * 0.5f, local.h * 0.5f};
  const Vec2 c[4] = {toScreen.apply({local.x - m.x, local.y - m.y}), toScreen.apply({local.x + local.w + m.x, local.y - m.y}),
                     toScreen.apply({local.x - m.x, local.y + local.h + m.y}), toScreen.apply({local.x + local.w + m.x, local.y + local.h + m.y})};
  return boundsOf(c, 4);
}

}  // namespace

void drawSkeleton(Renderer& renderer, const Skeleton& skeleton, SkeletonDrawCache& cache, const Affine& toScreen,
                  Color tint) {
  if (skeleton.color.a * tint.a <= 0) return;
  const SkeletonData& data = skeleton.data();
  // Only the count is compared, so switching to data with equally many attachments needs an
  // explicit reset.
  if (cache.textures.size() != data.attachments.size()) cache.reset(data);
  const Rect area = renderer.drawArea();
  // The counter rises only while the skeleton is out of sight: 14 frames are skipped, and the 15th
  // goes on to measure again.
  if (cache.measured && !overlaps(widenedOnScreen(cache.extent, toScreen), area) && ++cache.skipped < kRemeasureAfter) return;
  cache.skipped = 0;
  bool first = true;
  static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int slotIndex : skeleton.drawOrder()) {
    const Slot& slot = skeleton.slots()[static_cast<size_t>(slotIndex)];
    std::array<Vec2, 4> corners;
    Color color;
    if (!skeleton.regionQuad(slot, corners, color)) continue;
    color = color * tint;
    if (color.a <= 0) continue;
    const Rect local = boundsOf(corners.data(), corners.size());
    // Measured before the screen test, so slots outside the area still count. The first slot
    // replaces the old extent instead of growing it.
    cache.extent = first ? local : unite(cache.extent, local);
    first = false;
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = toScreen.apply(corners[static_cast<size_t>(i)]);
    if (!overlaps(boundsOf(screen, 4), area)) continue;
    // A reference, so the texture found below is kept in the cache for later frames.
    TextureId& texture = cache.textures[static_cast<size_t>(slot.attachment->index)];
    if (texture == kNoTexture) {
      const std::string& folder = data.imageFolder;
      texture = textures::find(folder.empty() ? slot.attachment->path : folder + "/" + slot.attachment->path);
    }
    if (textures::info(texture).missing) {
      // Screen corners run bottom-left, bottom-right, top-right, top-left.
      Vec2 right = screen[2] - screen[3], down = screen[0] - screen[3];
      float w = length(right), h = length(down);
      // The edges are divided by their lengths to get unit directions, so a collapsed quad must be
      // left out.
      if (w > 0 && h > 0) renderer.drawPlaceholder({screen[3], right / w, down / h, {w, h}}, slot.attachment->path);
      continue;
    }
    cache.mesh.clear();
    cache.mesh.addQuad(screen, kUvs, color);
    renderer.drawTriangles(texture, cache.mesh.vertices, cache.mesh.indices);
  }
  // If no slot was visible there is no extent to trust, and the next frame goes through the slots
  // again.
  cache.measured = !first;
}

}  // namespace engine
