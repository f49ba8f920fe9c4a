#pragma once
// An image in its rectangle: the whole picture stretched (Simple, optionally keeping its
// aspect), nine-sliced by the sprite's border (Sliced), or partly filled (Filled: horizontal,
// vertical or radial, from an origin, by fillAmount). Without a sprite it is a solid rectangle
// of its colour. A sprite path whose file is missing draws the labelled placeholder.
#include <string>
#include <string_view>

#include "engine/render/image_mesh.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/named_enum.hpp"

namespace engine::ui {

// Tiled is drawn like Sliced.
enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
 public:
  const std::string& sprite() const { return sprite_; }
  // A resource path ("ui/Toast"); "" for none.
  void setSprite(std::string_view path);
  bool hasSprite() const { return texture_ != kNoTexture; }
  TextureId texture() const { return texture_; }

  ImageType type() const { return type_; }
  void setType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fill_.method; }
  void setFillMethod(FillMethod m) { fill_.method = m; }
  int fillOrigin() const { return fill_.origin; }
  void setFillOrigin(int origin) { fill_.origin = origin; }
  float fillAmount() const { return fill_.amount; }
  void setFillAmount(float amount) { fill_.amount = clamp01(amount); }
  bool fillClockwise() const { return fill_.clockwise; }
  void setFillClockwise(bool on) { fill_.clockwise = on; }
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool on) { fillCenter_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  // The sprite's size in pixels (0, 0 without a sprite).
  Vec2 nativeSize() const;
  // Sizes the rectangle to the sprite's pixels.
  void setNativeSize();

  void draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) override;

  static void reflect(Fields<Image>& f);

 private:
  std::string sprite_;
  TextureId texture_ = kNoTexture;
  ImageType type_ = ImageType::Simple;
  ImageFill fill_{FillMethod::Radial360, 0, 1, true};
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::ImageType, "Simple", "Sliced", "Tiled", "Filled")
ENGINE_UI_NAMED_ENUM(engine::FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
