#pragma once
// A grid of tiles drawn as one thing of the world (a map's ground, walls, decoration): cell
// (0, 0) has its top-left corner at the object's origin, columns go right and rows go down.
// A tile sits on the bottom-left corner of its cell and may be larger than the cell. Only the
// cells in the area being drawn are drawn, batched per image. A layer is still: its picture
// changes only when its tiles, colour or place do, so the world may keep it in pictures of the map.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/render/vertex.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class TileLayer : public Component, public WorldDrawable {
 public:
  struct Tile {
    TextureId texture = kNoTexture;
    Rect uv{0, 0, 1, 1};  // part of the image
    Vec2 size{1, 1};      // world units
    bool flipX = false, flipY = false, flipDiagonal = false;  // diagonal: x and y swapped first
  };

  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  Color color = Color::white();

  void setGrid(int columns, int rows, Vec2 cellSize);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  Vec2 cellSize() const { return cellSize_; }
  void setTile(int column, int row, const Tile& tile);
  const Tile* tile(int column, int row) const;
  int tileCount() const;

  const std::string& drawSortingLayer() const override { return sortingLayer; }
  int drawSortingOrder() const override { return sortingOrder; }
  float drawSortHeight() const override { return transform().position().y; }
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;
  bool drawStill() const override { return true; }
  uint64_t drawDigest() const override;
  Rect drawWorldBounds() const override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void flush(Renderer& renderer, TextureId texture);

  int columns_ = 0, rows_ = 0;
  Vec2 cellSize_{1, 1};
  Vec2 largestTile_{0, 0};
  std::vector<Tile> tiles_;
  uint64_t version_ = 0;  // bumped by every change of the grid or a tile
  MeshBuffer mesh_;
};

}  // namespace engine
