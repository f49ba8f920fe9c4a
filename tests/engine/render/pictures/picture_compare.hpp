#pragma once
// Comparing pictures drawn by the software renderer pixel by pixel: with a reference PNG committed
// beside the tests, or with another renderer's frame. Small differences (a channel off by a few
// levels, the rounding of blends) pass anywhere; larger ones pass only on a sliver of pixels
// (antialiased edges that land a pixel over). With PICTURES_UPDATE=1 in the environment the
// reference is written instead, from the renderer it is meant to pin.
#include <filesystem>
#include <string>

#include "engine/render/sdl_renderer.hpp"

struct SDL_Surface;

namespace render_pictures {

struct PictureDifference {
  bool matched = false;
  long pixels = 0;       // pixels of the picture
  long offALittle = 0;   // pixels off by more than the rounding, within the edge tolerance
  long offALot = 0;      // pixels off by more than the edge tolerance
  int largest = 0;       // the largest channel difference, in levels
  std::string message;   // what failed, for the test's output
};

struct PictureTolerance {
  int rounding = 6;            // levels any pixel may differ by
  int edge = 48;               // levels a pixel of an edge may differ by
  double edgeFraction = 0.01;  // share of pixels that may be off by more than the rounding
  double lotFraction = 0.001;  // share of pixels that may be off by more than the edge
};

// The last frame of the renderer against the reference file; on a mismatch the frame and a
// picture of the differences are left in the temporary folder's render_pictures/.
PictureDifference compareWithReference(engine::SdlRenderer& renderer, const std::filesystem::path& reference,
                                       const PictureTolerance& tolerance = {});

// The last frames of two renderers; on a mismatch a picture of the differences is left there as
// NAME-difference.png.
PictureDifference compareFrames(const engine::SdlRenderer& a, const engine::SdlRenderer& b, const std::string& name,
                                const PictureTolerance& tolerance = {});

}  // namespace render_pictures
