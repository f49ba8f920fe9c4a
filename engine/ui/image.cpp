/*
 * Resolves a sprite path to a texture once, when it is set, and draws that texture by the image's
 * type. Simple and filled images can first shrink their frame to the picture's aspect, while
 * sliced and tiled ones use the whole frame. Reflection goes through the same setter for the
 * sprite, so loaded images have their texture ready too.
 */
#include "engine/ui/image.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// The part of the frame a picture of this aspect fills when it keeps its shape, centred.
QuadFrame fitAspect(const QuadFrame& frame, Vec2 picture) {
  // Prevents division by zero; an image without a sprite has native size 0, 0 and keeps the whole
  // frame.
  if (picture.x <= 0 || picture.y <= 0 || frame.size.x <= 0 || frame.size.y <= 0) return frame;
  float pictureAspect = picture.x / picture.y, frameAspect = frame.size.x / frame.size.y;
  Rect inner{0, 0, frame.size.x, frame.size.y};
  // A 200 by 100 picture in a 100 by 100 frame has aspect 2 against 1: it gets height 50 and
  // starts at y 25. A 100 by 200 picture gets width 50 and starts at x 25.
  if (pictureAspect > frameAspect) {
    inner.h = frame.size.x / pictureAspect;
    inner.y = (frame.size.y - inner.h) / 2;
  } else {
    inner.w = frame.size.y * pictureAspect;
    inner.x = (frame.size.x - inner.w) / 2;
  }
  return frame.sub(inner);
}

}  // namespace

void Image::setSprite(std::string_view path) {
  sprite_ = path;
  texture_ = textures::find(path);
}

Vec2 Image::nativeSize() const {
  if (texture_ == kNoTexture) return {};
  const TextureInfo& info = textures::info(texture_);
  return {static_cast<float>(info.width), static_cast<float>(info.height)};
}

void Image::setNativeSize() {
  RectTransform* rt = rectTransform();
  // Without a texture the rectangle keeps its size instead of collapsing to 0.
  if (!rt || texture_ == kNoTexture) return;
  Vec2 native = nativeSize();
  rt->setSizeWithCurrentAnchors(Axis::Horizontal, native.x);
  rt->setSizeWithCurrentAnchors(Axis::Vertical, native.y);
}

void Image::draw(Renderer& renderer, const QuadFrame& frame, float groupAlpha) {
  if (frame.size.x <= 0 || frame.size.y <= 0) return;
  Color c = drawColor(groupAlpha);
  switch (type_) {
    case ImageType::Simple:
      renderer.drawImage(texture_, preserveAspect_ ? fitAspect(frame, nativeSize()) : frame, c);
      return;
    case ImageType::Sliced:
    case ImageType::Tiled:
      renderer.drawSliced(texture_, frame, c, fillCenter_);
      return;
    case ImageType::Filled:
      renderer.drawFilled(texture_, preserveAspect_ ? fitAspect(frame, nativeSize()) : frame, c, fill_);
      return;
  }
}

// Setters are used where a plain field write isn't enough: the sprite needs its texture looked up,
// the fill amount is clamped, and the other fill values sit inside fill_.
void Image::reflect(Fields<Image>& f) {
  f.inherit<Graphic>()
      .setter<std::string>("sprite", [](Image& i, const std::string& path) { i.setSprite(path); })
      .add("imageType", &Image::type_)  // "type" names the component in layouts
      .setter<FillMethod>("fillMethod", [](Image& i, const FillMethod& m) { i.fill_.method = m; })
      .setter<int>("fillOrigin", [](Image& i, const int& o) { i.fill_.origin = o; })
      .setter<float>("fillAmount", [](Image& i, const float& a) { i.setFillAmount(a); })
      .setter<bool>("fillClockwise", [](Image& i, const bool& on) { i.fill_.clockwise = on; })
      .add("fillCenter", &Image::fillCenter_)
      .add("preserveAspect", &Image::preserveAspect_);
}

ENGINE_COMPONENT(Image)

}  // namespace engine::ui
