/*
 * Judges two pictures by the share of their pixels that differ a little or a lot. Both public
 * functions fetch two surfaces and hand them to one comparison, which counts the differing pixels
 * and, on a mismatch, saves a picture of where they are. Pixels are read as 32-bit words, so a
 * loaded reference is first converted to ARGB8888, while the renderers' frames are read as they
 * come.
 */
#include "tests/engine/render/pictures/picture_compare.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace render_pictures {
namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Takes ownership of the raw surface and frees it whether or not the conversion worked. Null
// passes through, so a failed load reaches the caller as an empty Surface.
Surface argb(SDL_Surface* raw) {
  if (!raw) return nullptr;
  Surface converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  return converted;
}

uint32_t at(const SDL_Surface& s, int x, int y) {
  // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
  // the cast to pixels.
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch)[x];
}

// The largest single channel counts, not the sum, and alpha at shift 24 is left out: 0x102030
// against 0x142131 gives 4.
int channelDifference(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift : {0, 8, 16}) largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return largest;
}

bool updating() {
  const char* v = std::getenv("PICTURES_UPDATE");
  return v && std::string(v) == "1";
}

fs::path outputFolder() {
  const fs::path out = fs::temp_directory_path() / "render_pictures";
  // With an error code the call reports failure without throwing; a folder that already exists is
  // no error.
  std::error_code ec;
  fs::create_directories(out, ec);
  return out;
}

// The colour channels of two pictures of one size, pixel by pixel; a picture of the differences
// is written to diffFile on a mismatch.
PictureDifference compareSurfaces(const SDL_Surface& actual, const SDL_Surface& expected, const PictureTolerance& tolerance,
                                  const fs::path& diffFile) {
  PictureDifference d;
  // Returns with matched still false. Going on would read past the end of a smaller expected
  // picture.
  if (actual.w != expected.w || actual.h != expected.h) {
    d.message = "the picture is " + std::to_string(actual.w) + "x" + std::to_string(actual.h) + ", the other " +
                std::to_string(expected.w) + "x" + std::to_string(expected.h);
    return d;
  }
  Surface diff(SDL_CreateRGBSurfaceWithFormat(0, actual.w, actual.h, 32, SDL_PIXELFORMAT_ARGB8888));
  d.pixels = static_cast<long>(actual.w) * actual.h;
  for (int y = 0; y < actual.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(diff->pixels) + static_cast<ptrdiff_t>(y) * diff->pitch);
    for (int x = 0; x < actual.w; ++x) {
      const int off = channelDifference(at(actual, x, y), at(expected, x, y));
      d.largest = std::max(d.largest, off);
      // A pixel lands in one count at most. With the default tolerances, 5 levels off is in
      // neither, 20 is a little and 60 is a lot.
      if (off > tolerance.edge) ++d.offALot;
      else if (off > tolerance.rounding) ++d.offALittle;
      // Four times the difference makes faint ones visible, and from 64 levels on it is full.
      // Differences within the rounding show red, larger ones yellow, because only those fill
      // green too.
      const uint32_t level = static_cast<uint32_t>(std::min(255, off * 4));
      row[x] = 0xFF000000u | level << 16 | (off > tolerance.rounding ? level : 0) << 8;
    }
  }
  // Pixels off a lot count towards the first share as well. Of 960 x 540 = 518400 pixels the
  // defaults allow 5184 beyond the rounding, of which 518 may be beyond the edge tolerance.
  const double little = static_cast<double>(d.offALittle + d.offALot) / static_cast<double>(d.pixels);
  const double lot = static_cast<double>(d.offALot) / static_cast<double>(d.pixels);
  d.matched = little <= tolerance.edgeFraction && lot <= tolerance.lotFraction;
  d.message = std::to_string(d.offALittle) + " pixels off a little and " + std::to_string(d.offALot) + " off a lot of " +
              std::to_string(d.pixels) + " (largest " + std::to_string(d.largest) + " levels)";
  if (!d.matched) {
    IMG_SavePNG(diff.get(), diffFile.string().c_str());
    d.message += "; see " + diffFile.string();
  }
  return d;
}

}  // namespace

PictureDifference compareWithReference(engine::SdlRenderer& renderer, const fs::path& reference, const PictureTolerance& tolerance) {
  PictureDifference d;
  if (updating()) {
    // Here matched tells whether the file was written, so a failed write still fails the test.
    d.matched = renderer.saveScreenshot(reference);
    d.message = "reference written: " + reference.string();
    return d;
  }
  const fs::path out = outputFolder();
  const fs::path actualFile = out / (reference.stem().string() + "-actual.png");
  Surface expected = argb(IMG_Load(reference.string().c_str()));
  // Borrowed from the renderer, so it is not wrapped in a Surface, which would free it.
  const SDL_Surface* actual = renderer.framePicture();
  if (!expected || !actual) {
    d.message = "cannot read " + reference.string();
    return d;
  }
  // This replaces the whole result, so the file names are added to the message only afterwards.
  d = compareSurfaces(*actual, *expected, tolerance, out / (reference.stem().string() + "-difference.png"));
  d.message += " against " + reference.string();
  if (!d.matched && renderer.saveScreenshot(actualFile)) d.message += " and " + actualFile.string();
  return d;
}

PictureDifference compareFrames(const engine::SdlRenderer& a, const engine::SdlRenderer& b, const std::string& name,
                                const PictureTolerance& tolerance) {
  const SDL_Surface* first = a.framePicture();
  const SDL_Surface* second = b.framePicture();
  // The fields not named keep their defaults, so matched is false and the caller's check fails
  // with this message.
  if (!first || !second) return {.message = "a renderer has no frame in memory"};
  return compareSurfaces(*first, *second, tolerance, outputFolder() / (name + "-difference.png"));
}

}  // namespace render_pictures
