/*
 * Keeps a grid of tiles in one row-major array and draws the part that the renderer's draw area
 * can show. Changes come in through setGrid and setTile, which raise version_ and keep
 * largestTile_ at least as large as the tiles held. drawWorld and drawWorldBounds rely on that
 * bound to allow for tiles that stick out of their cells, and drawDigest mixes the version in so
 * that an edit shows in the digest. While drawing, quads gather in mesh_ and flush sends them off
 * when the texture changes.
 */
#include "engine/world/tile_layer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/digest.hpp"
#include "engine/world/world_bounds.hpp"

namespace engine {

// Throws away the tiles held before. Negative counts become 0, which leaves tiles_ empty and makes
// drawWorld return at once. drawWorld divides by both parts of cellSize, so neither may be 0.
void TileLayer::setGrid(int columns, int rows, Vec2 cellSize) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  cellSize_ = cellSize;
  tiles_.assign(static_cast<size_t>(columns_) * rows_, Tile{});
  largestTile_ = {};
  ++version_;
}

void TileLayer::setTile(int column, int row, const Tile& tile) {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
  tiles_[static_cast<size_t>(row) * columns_ + column] = tile;
  // The bound grows until the next setGrid and does not shrink when a big tile is replaced; that
  // costs a few extra cells in drawWorld but leaves no tile out.
  largestTile_ = {std::max(largestTile_.x, tile.size.x), std::max(largestTile_.y, tile.size.y)};
  ++version_;
}

// Null means either outside the grid or an empty cell. The pointer leads into tiles_, so it must
// not be kept across setGrid.
const TileLayer::Tile* TileLayer::tile(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
  const Tile& t = tiles_[static_cast<size_t>(row) * columns_ + column];
  return t.texture == kNoTexture ? nullptr : &t;
}

int TileLayer::tileCount() const {
  return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.texture != kNoTexture; }));
}

void TileLayer::flush(Renderer& renderer, TextureId texture) {
  // The first flush of a pass may come with kNoTexture; the mesh is empty then, so nothing is
  // drawn with it.
  if (!mesh_.indices.empty()) renderer.drawTriangles(texture, mesh_.vertices, mesh_.indices);
  mesh_.clear();
}

uint64_t TileLayer::drawDigest() const {
  // The colour and transform can change without touching version_, so their values go into the
  // digest themselves.
  return Digest().add(version_).add(color).add(transform().localToWorld()).value();
}

Rect TileLayer::drawWorldBounds() const {
  // Tiles stand on the bottom-left corners of their cells and may reach up and right beyond them.
  const float top = largestTile_.y > cellSize_.y ? largestTile_.y - cellSize_.y : 0;
  const float right = largestTile_.x > cellSize_.x ? largestTile_.x - cellSize_.x : 0;
  // Rows go down, so the grid spans y from -rows_ * cellSize_.y to 0. With 10 by 5 cells of size 1
  // and a largest tile of 2 by 3, the box runs from x 0 to 11 and from y -5 to 2.
  const Rect local{0, -rows_ * cellSize_.y, columns_ * cellSize_.x + right, rows_ * cellSize_.y + top};
  return worldBoundsOf(transform().localToWorld(), local);
}

void TileLayer::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (tiles_.empty()) return;
  const Affine toWorld = transform().localToWorld();
  const Affine toScreen = worldToScreen * toWorld;
  // The cells under the area drawn, widened by the largest tile, which may reach over its neighbours.
  const Affine toLocal = toScreen.inverse();
  const Rect view = renderer.drawArea();
  // All four corners are needed because a turned layer can have its extremes at any of them.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : {Vec2{view.x, view.y}, Vec2{view.x + view.w, view.y}, Vec2{view.x, view.y + view.h},
                      Vec2{view.x + view.w, view.y + view.h}}) {
    Vec2 p = toLocal.apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // A tile reaches right from its column, so the search starts further left: with cells of 1, a
  // largest tile of 2 and lo.x at 5, it starts at column 3, whose tile can span 3 to 5.
  const int c0 = std::max(0, static_cast<int>(std::floor((lo.x - largestTile_.x) / cellSize_.x)));
  const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor(hi.x / cellSize_.x)));
  // Local y falls as rows rise, so the top of the view, hi.y, gives the first row and lo.y the
  // last. Tiles reach up, so the last row is the one pushed out by the largest tile.
  const int r0 = std::max(0, static_cast<int>(std::floor(-hi.y / cellSize_.y)));
  const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((-lo.y + largestTile_.y) / cellSize_.y)));

  TextureId current = kNoTexture;
  mesh_.clear();
  for (int row = r0; row <= r1; ++row) {
    for (int col = c0; col <= c1; ++col) {
      const Tile& t = tiles_[static_cast<size_t>(row) * columns_ + col];
      if (t.texture == kNoTexture) continue;
      const Vec2 bottomLeft{col * cellSize_.x, -(row + 1) * cellSize_.y};
      const Vec2 corners[4] = {toScreen.apply(bottomLeft + Vec2{0, t.size.y}), toScreen.apply(bottomLeft + t.size),
                               toScreen.apply(bottomLeft + Vec2{t.size.x, 0}), toScreen.apply(bottomLeft)};
      if (textures::info(t.texture).missing) {
        // Tiles gathered so far must be drawn before the placeholder, or they would cover it where
        // they overlap.
        flush(renderer, current);
        renderer.drawPlaceholder({corners[0], (corners[1] - corners[0]) / t.size.x, (corners[3] - corners[0]) / t.size.y, t.size},
                                 textures::info(t.texture).path);
        continue;
      }
      // Batches are runs of one texture in row order, not one batch per texture, so overlapping
      // tiles keep their order.
      if (t.texture != current) {
        flush(renderer, current);
        current = t.texture;
      }
      // Texture corners top-left, top-right, bottom-right, bottom-left; flips move them round.
      Vec2 uv[4] = {{t.uv.x, t.uv.y}, {t.uv.x + t.uv.w, t.uv.y}, {t.uv.x + t.uv.w, t.uv.y + t.uv.h}, {t.uv.x, t.uv.y + t.uv.h}};
      // The diagonal swap must come before the flips. With flipX it gives a quarter turn
      // clockwise, the quad's top-left corner showing the image's bottom-left; the other order
      // would turn it the other way.
      if (t.flipDiagonal) std::swap(uv[1], uv[3]);
      if (t.flipX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
      }
      if (t.flipY) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
      }
      mesh_.addQuad(corners, uv, color);
    }
  }
  flush(renderer, current);
}

void TileLayer::onEnable() {
  WorldDrawList::join(*this);
}

void TileLayer::onDisable() {
  WorldDrawList::leave(*this);
}

}  // namespace engine
