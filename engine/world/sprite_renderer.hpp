#pragma once
// An image in the world at its object's transform. Its size in world units is its pixels over
// pixels per unit (the image's own, 100 unless its sidecar says otherwise, or this component's
// override), or `size` when that is set; the pivot (0..1 from the bottom-left; the image's own
// unless overridden) sits on the object's position. A part of the image (one tile of a tileset)
// is drawn when sourceRect is set. A missing image draws the labelled placeholder. A still sprite
// (the pieces a map lays out) promises to change seldom, so the world may keep it in pictures of
// the map; when it does change after all, those are painted again.
//
//   auto* sprite = obj->addComponent<engine::SpriteRenderer>();
//   sprite->setSprite("ui/common/battle/battle_bg_21");
//   sprite->sortingLayer = "top";
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class SpriteRenderer : public Component, public WorldDrawable {
 public:
  Color color = Color::white();
  bool flipX = false, flipY = false;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  std::optional<Vec2> pivot;         // none: the image's pivot
  float pixelsPerUnit = 0;           // 0: the image's
  Vec2 size{};                       // world units; zero: from the pixels
  std::optional<Rect> sourceRect;    // texture pixels, from the top-left; none: the whole image
  bool still = false;                // seldom changes (see above)

  const std::string& sprite() const { return sprite_; }
  // A resource path ("ui/Toast"); "" for none (nothing is drawn).
  void setSprite(std::string_view path);
  TextureId texture() const { return texture_; }

  // Width and height in world units before the transform's scale.
  Vec2 worldSize() const;
  // The object-space rectangle of the image (x, y its lower-left corner).
  Rect localRect() const;

  const std::string& drawSortingLayer() const override { return sortingLayer; }
  int drawSortingOrder() const override { return sortingOrder; }
  float drawSortHeight() const override { return transform().position().y; }
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;
  bool drawStill() const override { return still; }
  uint64_t drawDigest() const override;
  Rect drawWorldBounds() const override;

  static void reflect(Fields<SpriteRenderer>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::string sprite_;
  TextureId texture_ = kNoTexture;
};

}  // namespace engine
