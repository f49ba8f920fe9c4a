#include "tests/engine/render/pictures/picture_compare.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace render_pictures {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface argb(SDL_Surface* raw) {
  if (!raw) return nullptr;
  Surface converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  return converted;
}

uint32_t at(const SDL_Surface& s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch)[x];
}

int channelDifference(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift : {0, 8, 16}) largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return largest;
}

bool updating() {
  const char* v = std::getenv("PICTURES_UPDATE");
  return v && std::string(v) == "1";
}

}  // namespace

PictureDifference compareWithReference(engine::SdlRenderer& renderer, const std::filesystem::path& reference,
                                       const PictureTolerance& tolerance) {
  PictureDifference d;
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "render_pictures";
  const std::filesystem::path actualFile = out / (reference.stem().string() + "-actual.png");
  if (updating()) {
    d.matched = renderer.saveScreenshot(reference);
    d.message = "reference written: " + reference.string();
    return d;
  }
  if (!renderer.saveScreenshot(actualFile)) {
    d.message = "the frame could not be saved";
    return d;
  }
  Surface actual = argb(IMG_Load(actualFile.string().c_str()));
  Surface expected = argb(IMG_Load(reference.string().c_str()));
  if (!actual || !expected) {
    d.message = "cannot read " + (expected ? actualFile : reference).string();
    return d;
  }
  if (actual->w != expected->w || actual->h != expected->h) {
    d.message = "the picture is " + std::to_string(actual->w) + "x" + std::to_string(actual->h) + ", the reference " +
                std::to_string(expected->w) + "x" + std::to_string(expected->h);
    return d;
  }
  Surface diff(SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 32, SDL_PIXELFORMAT_ARGB8888));
  d.pixels = static_cast<long>(actual->w) * actual->h;
  for (int y = 0; y < actual->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(diff->pixels) + static_cast<ptrdiff_t>(y) * diff->pitch);
    for (int x = 0; x < actual->w; ++x) {
      const int off = channelDifference(at(*actual, x, y), at(*expected, x, y));
      d.largest = std::max(d.largest, off);
      if (off > tolerance.edge) ++d.offALot;
      else if (off > tolerance.rounding) ++d.offALittle;
      const uint32_t level = static_cast<uint32_t>(std::min(255, off * 4));
      row[x] = 0xFF000000u | level << 16 | (off > tolerance.rounding ? level : 0) << 8;
    }
  }
  const double little = static_cast<double>(d.offALittle + d.offALot) / static_cast<double>(d.pixels);
  const double lot = static_cast<double>(d.offALot) / static_cast<double>(d.pixels);
  d.matched = little <= tolerance.edgeFraction && lot <= tolerance.lotFraction;
  d.message = std::to_string(d.offALittle) + " pixels off a little and " + std::to_string(d.offALot) +
              " off a lot of " + std::to_string(d.pixels) + " (largest " + std::to_string(d.largest) + " levels) against " +
              reference.string();
  if (!d.matched) {
    const std::filesystem::path diffFile = out / (reference.stem().string() + "-difference.png");
    IMG_SavePNG(diff.get(), diffFile.string().c_str());
    d.message += "; see " + actualFile.string() + " and " + diffFile.string();
  } else {
    std::filesystem::remove(actualFile);
  }
  return d;
}

}  // namespace render_pictures
